// The dashboard's view of the Guitar Lab library: its size, its first entry and the resume action that opens it.
import { loadProjectText } from '../composer/public';
import { cleanLibrary, LIBRARY_KEY, type LibraryEntry } from '../lab/public';
import { readStored } from '../core/storage';

/** The stored library: the lab writes it before it shows a change, so storage is the truth. */
export function storedLibrary(): LibraryEntry[] {
  return readStored(LIBRARY_KEY, cleanLibrary, []);
}

const NO_SONG = 'Aucun morceau sauvegardé pour le moment. Enregistre tes idées dans la bibliothèque de Guitar Lab.';

/** "Dernier projet enregistré" with the save date in French short form, or the invitation to fill the library. */
export function lastSongText(entry: LibraryEntry | undefined): string {
  if (!entry) return NO_SONG;
  const time = Date.parse(entry.saved);
  const date = Number.isNaN(time) ? 'date non renseignée' : new Date(time).toLocaleDateString('fr-FR');
  return `Dernier projet enregistré : « ${entry.name} » · ${date}`;
}

/** Loads the first library project over the current work, after the load's own question; true when loaded. */
export function dash21Resume(report: (text: string) => void): boolean {
  const [entry] = storedLibrary();
  if (!entry) return false;
  return loadProjectText(JSON.stringify(entry.project), { report }).outcome === 'loaded';
}
