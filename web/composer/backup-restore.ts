// Writing a checked backup: every key replaced or cleared, then the project handed to the next start.
// When a write fails, every key goes back to what it held.
import { frenchError } from '../core/error-words';
import { DASH21_KEYS, RESTORE_PROJECT_KEY, type BackupKey } from './backup-keys';

export type StorageLike = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

const RESTORE_KEYS: readonly string[] = [...DASH21_KEYS, RESTORE_PROJECT_KEY];

/** Null when every write landed; else, after the rollback, what went wrong and on which key. */
export function writeBackup(store: StorageLike, values: ReadonlyMap<BackupKey, string>, projectText: string): string | null {
  const before = RESTORE_KEYS.map((key) => [key, store.getItem(key)] as const);
  let current = '';
  try {
    for (const key of DASH21_KEYS) {
      current = key;
      const value = values.get(key);
      if (value === undefined) store.removeItem(key);
      else store.setItem(key, value);
    }
    current = RESTORE_PROJECT_KEY;
    store.setItem(RESTORE_PROJECT_KEY, projectText);
    return null;
  } catch (error) {
    for (const [key, value] of before) {
      try {
        if (value === null) store.removeItem(key);
        else store.setItem(key, value);
      } catch {
        // As far as the storage allows.
      }
    }
    return `${frenchError(error)} (${current})`;
  }
}
