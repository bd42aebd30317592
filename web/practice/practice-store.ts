// The practice log in memory and in local storage; every change is written at once.
import { backupFlush } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { cleanPracticeLog, emptyPracticeLog, PRACTICE_STORE, type PracticeLog } from './practice-log';

registerCleaner(PRACTICE_STORE, cleanPracticeLog);

export let practiceData: PracticeLog = readStored(PRACTICE_STORE, cleanPracticeLog, emptyPracticeLog());
/** A change that storage refused, to try again before a backup. */
let unsaved = false;

/** Stores the whole log; false when storage refused it (the log stays in memory). */
export function savePractice(): boolean {
  const saved = writeStored(PRACTICE_STORE, practiceData);
  unsaved = !saved;
  if (!saved) console.warn('Enregistrement local indisponible');
  return saved;
}

/** Replaces the log and stores it; false when the write did not land. */
export function updatePractice(next: PracticeLog): boolean {
  practiceData = next;
  return savePractice();
}

// Every change is written at once, so only a refused one needs writing before a backup.
backupFlush.add(() => {
  if (unsaved) savePractice();
});
