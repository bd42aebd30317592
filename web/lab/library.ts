// The local project library: its entries, their cleaning, the library file and its import.
import { isLibraryEntry, type LibraryEntry } from '../composer/public';

export const LIBRARY_KEY = 'vonka.library.2.0';
export const LIBRARY_MAX = 40;
export const LIBRARY_FILE = 'vonka_bibliotheque.json';
export const LIBRARY_FORMAT = 'VonkaLibrary';
export const LIBRARY_IMPORT_MAX_BYTES = 8 * 1024 * 1024;
const NAME_MAX = 100;
const SAVED_MAX = 32;
const DEFAULT_NAME = 'Ma composition';

export type { LibraryEntry };

export function cleanLibraryEntry(raw: unknown): LibraryEntry | null {
  if (!isLibraryEntry(raw)) return null;
  return { name: raw.name.slice(0, NAME_MAX), saved: raw.saved.slice(0, SAVED_MAX), project: raw.project };
}

const validEntries = (list: readonly unknown[]): LibraryEntry[] =>
  list.map(cleanLibraryEntry).filter((entry): entry is LibraryEntry => entry !== null);

/** Stored library: invalid entries dropped, the first 40 kept. */
export function cleanLibrary(raw: unknown): LibraryEntry[] {
  return Array.isArray(raw) ? validEntries(raw).slice(0, LIBRARY_MAX) : [];
}

/** The field's name, else the song's title, else "Ma composition"; trimmed and cut to 100. */
export function libraryName(field: string, songTitle: string): string {
  const name = (field.trim() || songTitle.trim()).slice(0, NAME_MAX).trim();
  return name || DEFAULT_NAME;
}

export function libraryFile(items: readonly LibraryEntry[]): string {
  return JSON.stringify({ format: LIBRARY_FORMAT, version: 1, items }, null, 2);
}

export type LibraryImport = { ok: true; items: LibraryEntry[]; added: number } | { ok: false; reason: string };

/** Appends the file's valid entries (among its first 40) after `current`, skipping known name and date pairs. */
export function importLibrary(current: readonly LibraryEntry[], parsed: unknown): LibraryImport {
  const file = parsed as { format?: unknown; items?: unknown } | null;
  if (typeof file !== 'object' || file === null || file.format !== LIBRARY_FORMAT || !Array.isArray(file.items)) {
    return { ok: false, reason: 'Ce fichier ne contient pas une bibliothèque Vonk’a.' };
  }
  const incoming = validEntries(file.items.slice(0, LIBRARY_MAX));
  if (!incoming.length) return { ok: false, reason: 'Aucun morceau valide dans ce fichier.' };
  const items = [...current];
  let added = 0;
  for (const entry of incoming) {
    if (items.length >= LIBRARY_MAX) break;
    if (items.some((known) => known.name === entry.name && known.saved === entry.saved)) continue;
    items.push(entry);
    added++;
  }
  return { ok: true, items, added };
}

export function countText(n: number): string {
  return `${n} morceau${n > 1 ? 'x' : ''}`;
}

const sectionCount = (project: Record<string, unknown>): number => {
  const writer = project.writer as { sections?: unknown } | null | undefined;
  return Array.isArray(writer?.sections) ? writer.sections.length : 0;
};

/** "12/03/2026 · 4 accords · 2 sections", with "Date inconnue" for a date that does not parse. */
export function entryMeta(entry: LibraryEntry): string {
  const time = Date.parse(entry.saved);
  const date = Number.isNaN(time) ? 'Date inconnue' : new Date(time).toLocaleDateString('fr-FR');
  const chords = Array.isArray(entry.project.chords) ? entry.project.chords.length : 0;
  return `${date} · ${chords} accords · ${sectionCount(entry.project)} sections`;
}
