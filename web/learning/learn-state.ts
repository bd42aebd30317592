// The learn workspace's place for this visit: lesson, topic, group filter and search (never stored).
import type { Chord } from '../theory/chords';
import { LESSONS, LESSON_COUNT, type GroupFilter } from '../theory/lessons';

export type LearnTopic = 'chords' | 'scales';

export const learn = {
  lessonIndex: 0,
  learnTopic: 'chords' as LearnTopic,
  learnGroup: 'essentiels' as GroupFilter,
  learnQuery: '',
};

/** The current lesson as a chord record. */
export function currentLesson(): Chord {
  const { root, quality, flat } = LESSONS[learn.lessonIndex];
  return flat ? { root, quality, flat } : { root, quality };
}

/** Any index to a lesson, wrapping past either end. */
export function setLessonIndex(index: number): void {
  learn.lessonIndex = (((Math.trunc(index) || 0) % LESSON_COUNT) + LESSON_COUNT) % LESSON_COUNT;
}
