// The section's chord field: what it shows, and reading back what was typed. Every name the page
// writes reads back (Am, Lam, "Lam · Am"), and "Silence" is a rest.
import { k482ChordName } from '../theory/names';
import { k33IsRest } from '../theory/chords';
import type { TimedEntry } from '../theory/timed';
import { ARR32_MAX_CHORDS } from './arranger-model';
import { swChordFromLabel } from './songwriter-labels';

const SEPARATORS = /(?:[,;|\n\r–—]+|\s-\s)+/;
const FIELD_JOIN = ' – ';

export function arr32ChordsText(chords: readonly TimedEntry[]): string {
  return chords.map((entry) => k482ChordName(entry)).join(FIELD_JOIN);
}

/** The typed list as 4-beat entries; null when a piece is unknown or the list is empty or too long. */
export function arr32ParseChords(text: string): TimedEntry[] | null {
  const pieces = text.split(SEPARATORS).map((piece) => piece.trim()).filter(Boolean);
  if (pieces.length === 0 || pieces.length > ARR32_MAX_CHORDS) return null;
  const entries: TimedEntry[] = [];
  for (const piece of pieces) {
    const read = swChordFromLabel(piece);
    if (!read) return null;
    entries.push(k33IsRest(read) ? { rest: true, beats: 4 } : { root: read.root, quality: read.quality, beats: 4 });
  }
  return entries;
}

/** The typed chords over the old ones: each keeps the length that stood at its place; rests last 4 beats. */
export function arr32RetypeChords(old: readonly TimedEntry[], typed: readonly TimedEntry[]): TimedEntry[] {
  return typed.map((entry, i) => (k33IsRest(entry) ? entry : { ...entry, beats: old[i]?.beats ?? 4 }));
}
