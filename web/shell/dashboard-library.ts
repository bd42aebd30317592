// The dashboard's view of the Guitar Lab library: its first entry and the resume action that opens it.
import { isLibraryEntry, type LibraryEntry } from '../composer/backup-check';
import type { BackupKey } from '../composer/backup-keys';
import { loadProjectText } from '../composer/project-actions';
import { readStored } from './storage';

const LIBRARY_KEY: BackupKey = 'vonka.library.2.0';

export function firstLibraryEntry(): LibraryEntry | null {
  const [first] = readStored<unknown[]>(LIBRARY_KEY, (raw) => (Array.isArray(raw) ? raw : []), []);
  return isLibraryEntry(first) ? first : null;
}

/** "Dernier projet enregistré" with the save date in French short form. */
export function lastSongText(entry: LibraryEntry): string {
  const time = Date.parse(entry.saved);
  const date = Number.isNaN(time) ? 'date non renseignée' : new Date(time).toLocaleDateString('fr-FR');
  return `Dernier projet enregistré : « ${entry.name} » · ${date}`;
}

/** Loads the first library project over the current work, after the load's own question; true when loaded. */
export function dash21Resume(report: (text: string) => void): boolean {
  const entry = firstLibraryEntry();
  if (!entry) return false;
  return loadProjectText(JSON.stringify(entry.project), { report }).outcome === 'loaded';
}
