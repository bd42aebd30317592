// Per-lesson marks kept in local storage, in the order they were earned: the quiz's mastered
// lessons, and the lessons whose chord was verified through the microphone.
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { LESSON_COUNT } from '../theory/lessons';

export const LEARN_PROGRESS_KEY = 'vonka.learn.progress';
export const LEARN_MIC_KEY = 'vonka.learn.micVerified';

/** Keeps the whole numbers 0-31, each once, in their stored order; anything else reads as no progress. */
export function cleanLessonProgress(raw: unknown): number[] {
  if (!Array.isArray(raw)) return [];
  const kept: number[] = [];
  for (const value of raw) {
    if (Number.isInteger(value) && value >= 0 && value < LESSON_COUNT && !kept.includes(value)) kept.push(value);
  }
  return kept;
}

interface LessonMarks {
  has(index: number): boolean;
  count(): number;
  /** Adds the lesson and stores the set; false when storage refused it (the mark stays for this visit). */
  add(index: number): boolean;
}

function lessonMarks(key: string): LessonMarks {
  registerCleaner(key, cleanLessonProgress);
  let marked: number[] = readStored(key, cleanLessonProgress, []);
  return {
    has: (index) => marked.includes(index),
    count: () => marked.length,
    add(index) {
      if (!marked.includes(index)) marked = [...marked, index];
      return writeStored(key, marked);
    },
  };
}

const mastered = lessonMarks(LEARN_PROGRESS_KEY);
const heard = lessonMarks(LEARN_MIC_KEY);

export const lessonDone = mastered.has;
export const masteredCount = mastered.count;
export const markMastered = mastered.add;
export const lessonMicVerified = heard.has;
export const markMicVerified = heard.add;
