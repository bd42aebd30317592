// One guitar stroke of the accompaniment: the chord's current position strummed down, up, muted, or
// one string plucked, every note through the guitar voice.
import { capo } from '../theory/capo';
import { k33IsRest, type Chord } from '../theory/chords';
import { OPEN_STRING_MIDI } from '../theory/pitch';
import { voicing } from '../theory/positions';
import { guitarSampleNote } from './guitar';

/** Open strings, low Mi string first (the order of a position's six frets). */
export const GUITAR_MIDI = OPEN_STRING_MIDI;

/** The guitar voice under the name the accompaniment players use. */
export const createGuitarNote = guitarSampleNote;

export interface StrokeNote {
  midi: number;
  when: number;
  volume: number;
  muted: boolean;
}

const SPREAD: Record<string, number> = { X: 0.008, U: 0.013 };

/** The notes of one stroke of `shape` (six frets or nulls, low string first) above the capo. */
export function strokeNotes(shape: readonly (number | null)[], capo: number, mark: string, time: number, level: number): StrokeNote[] {
  const played: number[] = [];
  shape.forEach((fret, string) => {
    if (fret !== null && fret !== undefined) played.push(GUITAR_MIDI[string] + fret + capo);
  });
  if (!played.length) return [];
  if (/^[0-5]$/.test(mark)) {
    const midi = played[Math.min(Number(mark), played.length - 1)];
    return [{ midi, when: time, volume: 0.085 * level, muted: false }];
  }
  // A muted stroke skips the lowest string; an upstroke takes the highest four, from the top down.
  const picked = mark === 'X' ? played.slice(1, 5) : mark === 'U' ? played.slice(-4).reverse() : played;
  const k = picked.length;
  const spread = SPREAD[mark] ?? 0.019;
  return picked.map((midi, i) => {
    const nuance = 1 + 0.055 * Math.sin(7.3 * time + 2.17 * i + 0.71 * midi);
    const accent = mark === 'U' ? 1.08 - 0.09 * i : 0.88 + 0.065 * i;
    const volume = Math.max(0.007, (0.064 / Math.sqrt(k / 3)) * level * accent * nuance);
    return { midi, when: time + i * spread, volume, muted: mark === 'X' };
  });
}

/** The notes of one stroke of the chord's remembered position; none for a rest or an unplayable chord. */
export function chordStrokeNotes(chord: unknown, time: number, mark: string, level: number): StrokeNote[] {
  if (!chord || k33IsRest(chord)) return [];
  return strokeNotes(voicing(chord as Chord), capo, mark, time, level);
}

/** One stroke of the chord's remembered position at `time`; a rest or an unplayable chord is silent. */
export function guitarStroke(ctx: BaseAudioContext, chord: unknown, time: number, mark: string, level: number): void {
  for (const note of chordStrokeNotes(chord, time, mark, level)) {
    createGuitarNote(ctx, note.midi, note.when, note.volume, note.muted);
  }
}
