// The riff library's rules: newest first, at most 40, the entry's name taken from the title field.
import { TAB26_LIBRARY_MAX, TAB26_NAME_MAX, tab26Clean, type LibraryEntry, type Riff } from '../theory/tab-model';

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

const savedTime = (entry: LibraryEntry): number => {
  const time = Date.parse(entry.saved);
  return Number.isFinite(time) ? time : -Infinity;
};

/** The entries as the list shows them: newest saved first, entries without a readable date last, ties in stored order. */
export function tab26LibraryOrder(library: readonly LibraryEntry[]): LibraryEntry[] {
  return [...library].sort((a, b) => savedTime(b) - savedTime(a) || 0);
}

// Made on first use, like every formatter: the locale's data costs a fresh page's boot.
let dateFormat: Intl.DateTimeFormat | undefined;

/** The saved date in the user's local time, "date inconnue" when it is missing or unreadable. */
export function tab26SavedLabel(saved: string): string {
  const time = Date.parse(saved);
  if (!Number.isFinite(time)) return 'date inconnue';
  dateFormat ??= new Intl.DateTimeFormat('fr-FR', {
    day: '2-digit', month: '2-digit', year: 'numeric', hour: '2-digit', minute: '2-digit',
  });
  return dateFormat.format(time);
}
