// The riff library's rules: newest first, at most 40, the entry's name taken from the title field.
import { TAB26_LIBRARY_MAX, TAB26_NAME_MAX, tab26Clean, type LibraryEntry, type Riff } from './tab-model';

export const TAB26_LIBRARY_FULL = 'Maximum 40 riffs : supprime un ancien riff ou exporte ton JSON.';

/** The new entry for `riff` named after `title`, or null when the library is full. */
export function tab26NewEntry(library: readonly LibraryEntry[], riff: Riff, title: string, now: Date): LibraryEntry | null {
  if (library.length >= TAB26_LIBRARY_MAX) return null;
  const name = title.trim().slice(0, TAB26_NAME_MAX) || 'Riff sans titre';
  return { id: String(now.getTime()), saved: now.toISOString(), riff: tab26Clean(structuredClone({ ...riff, name })) };
}

export function tab26EntrySummary(riff: Riff): string {
  return riff.steps.length + ' colonnes · ' + riff.bpm + ' BPM';
}

export function tab26RiffCount(count: number): string {
  const plural = count === 1 ? '' : 's';
  return count + ' riff' + plural + ' enregistré' + plural;
}
