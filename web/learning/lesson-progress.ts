// The mastered lessons, in the order they were mastered, kept in local storage.
import { readStored, registerCleaner, writeStored } from '../shell/storage';
import { LESSON_COUNT } from './lessons';

export const LEARN_PROGRESS_KEY = 'vonka.learn.progress';

/** Keeps the whole numbers 0-31, each once, in their stored order; anything else reads as no progress. */
export function cleanLessonProgress(raw: unknown): number[] {
  if (!Array.isArray(raw)) return [];
  const kept: number[] = [];
  for (const value of raw) {
    if (Number.isInteger(value) && value >= 0 && value < LESSON_COUNT && !kept.includes(value)) kept.push(value);
  }
  return kept;
}

registerCleaner(LEARN_PROGRESS_KEY, cleanLessonProgress);

let mastered: number[] = readStored(LEARN_PROGRESS_KEY, cleanLessonProgress, []);

export function lessonDone(index: number): boolean {
  return mastered.includes(index);
}

export function masteredCount(): number {
  return mastered.length;
}

/** Adds the lesson and stores the set; false when storage refused it (the lesson stays mastered for this visit). */
export function markMastered(index: number): boolean {
  if (!mastered.includes(index)) mastered = [...mastered, index];
  return writeStored(LEARN_PROGRESS_KEY, mastered);
}
