// Every edit of the progression, on the shared state. The page adds what the user sees around them
// (stopping playback, status lines, redraws).
import { C } from '../core/config';
import { k33IsRest, type Chord, type ChordOrRest } from '../theory/chords';
import { mode, setTonic, tonic } from '../theory/key-state';
import { chordName } from '../theory/names';
import { mod } from '../theory/pitch';
import { triads } from '../theory/scales';
import { k33Display, k33DurLabel, k33Total, type TimedEntry } from '../theory/timed';
import { MAX_PROG, prog, setProg } from './state';

export const FULL_FOR_CHORDS = 'Maximum : 24 éléments par progression.';
export const FULL_FOR_RESTS = 'Maximum : 24 accords ou silences.';
export const FULL_FOR_QUICK_ADD = 'La progression est limitée à 24 éléments.';

export const REST_NAME = '𝄽 Silence';

export function entryName(entry: ChordOrRest): string {
  return k33IsRest(entry) ? REST_NAME : chordName(entry);
}

/** Appends a copy of the chord or rest (its other fields dropped); false when the list is full. */
export function appendEntry(entry: ChordOrRest, beats: number): boolean {
  if (prog.length >= MAX_PROG) return false;
  setProg([...prog, { ...entry, beats }]);
  return true;
}

/** Swaps the entry with its neighbour; nothing at either end. */
export function moveEntry(index: number, step: -1 | 1): void {
  const other = index + step;
  if (index < 0 || other < 0 || other >= prog.length) return;
  const next = [...prog];
  [next[index], next[other]] = [next[other], next[index]];
  setProg(next);
}

export function removeEntry(index: number): void {
  setProg(prog.filter((_, i) => i !== index));
}

export function setEntryBeats(index: number, beats: number): void {
  setProg(prog.map((entry, i) => (i === index ? { ...entry, beats } : entry)));
}

/** The preset's degree chords of the current key (triads or sevenths as the key says). */
export function presetEntries(index: number, beats: number): TimedEntry[] {
  const preset = C.presets[mode][index];
  if (!preset) return [];
  const degrees = triads();
  return preset[1].map((degree) => ({ root: degrees[degree].root, quality: degrees[degree].quality, beats }));
}

/** Moves every chord and the tonic by one semitone; rests and lengths stay. */
export function transposeBy(delta: 1 | -1): void {
  setProg(prog.map((entry) => (k33IsRest(entry) ? entry : { ...entry, root: mod((entry as Chord).root + delta) })));
  setTonic(tonic + delta);
}

export function durationSummary(list: readonly TimedEntry[]): string {
  if (!list.length) return 'Ajoute un accord pour composer.';
  const total = k33Total(list);
  return `Durée totale : ${k33DurLabel(total)} · ${k33Display(total / 4)} mesure(s) de 4/4.`;
}

export interface TimelinePiece {
  text: string;
  title: string;
  /** Share of the whole length, in percent. */
  width: number;
  rest: boolean;
}

export function timelinePieces(list: readonly TimedEntry[]): TimelinePiece[] {
  const total = k33Total(list);
  return list.map((entry) => {
    const name = entryName(entry);
    return {
      text: `${name} · ${k33Display(entry.beats)} t`,
      title: `${name} pendant ${k33DurLabel(entry.beats)}`,
      width: total > 0 ? (100 * entry.beats) / total : 0,
      rest: k33IsRest(entry),
    };
  });
}
