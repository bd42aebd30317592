// The Chord Coach's counting: three agreeing chord analyses in a row, or three close readings
// of each string in turn. A wrong or unsure reading starts the count again, never moves back.
import type { Chord } from '../theory/chords';
import type { ChordKey, ChordVerdict } from '../audio/chord-inspector';
import { academyCents } from './academy-checks';

export const COACH_STABLE_NEEDED = 3;
const STRING_TOLERANCE_CENTS = 35;

export interface CoachString {
  name: string;
  midi: number;
}

/** Lowest first; the notes of the open-position fingering. */
export const ACADEMY_COACH_STRINGS: Readonly<Record<ChordKey, readonly CoachString[]>> = {
  Em: [
    { name: 'Mi grave', midi: 40 }, { name: 'La', midi: 47 }, { name: 'Ré', midi: 52 },
    { name: 'Sol', midi: 55 }, { name: 'Si', midi: 59 }, { name: 'Mi aigu', midi: 64 },
  ],
  Am: [{ name: 'La', midi: 45 }, { name: 'Ré', midi: 52 }, { name: 'Sol', midi: 57 }, { name: 'Si', midi: 60 }, { name: 'Mi aigu', midi: 64 }],
  D: [{ name: 'Ré', midi: 50 }, { name: 'Sol', midi: 57 }, { name: 'Si', midi: 62 }, { name: 'Mi aigu', midi: 66 }],
};

/** The course's three open chords, by the inspector's keys. */
export const ACADEMY_KEY_CHORDS: Readonly<Record<ChordKey, Chord>> = {
  Em: { root: 4, quality: 'min' },
  Am: { root: 9, quality: 'min' },
  D: { root: 2, quality: 'maj' },
};

/** The inspector's key of a chord, only for the course's three open chords. */
export function academyChordKey(chord: Chord): ChordKey | null {
  const keys = Object.keys(ACADEMY_KEY_CHORDS) as ChordKey[];
  return keys.find((key) => ACADEMY_KEY_CHORDS[key].root === chord.root && ACADEMY_KEY_CHORDS[key].quality === chord.quality) ?? null;
}

export type CoachOutcome =
  | { kind: 'silence' }
  | { kind: 'match'; count: number }
  | { kind: 'other'; found: ChordKey }
  | { kind: 'uncertain'; reason: string };

/** One full-chord analysis: the new count and what the user is told. */
export function academyFullStep(count: number, verdict: ChordVerdict, expected: ChordKey): { count: number; outcome: CoachOutcome } {
  if (verdict.state === 'silence') return { count: 0, outcome: { kind: 'silence' } };
  if (verdict.state === 'detected' && verdict.candidate === expected) return { count: count + 1, outcome: { kind: 'match', count: count + 1 } };
  if (verdict.state === 'detected' && verdict.candidate) return { count: 0, outcome: { kind: 'other', found: verdict.candidate } };
  return { count: 0, outcome: { kind: 'uncertain', reason: verdict.reason } };
}

export interface StringStep {
  /** Whole cents from the expected string's note. */
  cents: number;
  ok: boolean;
  count: number;
  /** Index of the string now expected. */
  index: number;
  /** The reading completed the string (or, with `passed`, the last one). */
  advanced: boolean;
  passed: boolean;
}

export function academyStringStep(strings: readonly CoachString[], index: number, count: number, hz: number): StringStep {
  const cents = Math.round(academyCents(hz, strings[index].midi));
  const ok = Number.isFinite(cents) && Math.abs(cents) <= STRING_TOLERANCE_CENTS;
  if (!ok) return { cents, ok, count: 0, index, advanced: false, passed: false };
  if (count + 1 < COACH_STABLE_NEEDED) return { cents, ok, count: count + 1, index, advanced: false, passed: false };
  const passed = index + 1 >= strings.length;
  return { cents, ok, count: 0, index: passed ? index : index + 1, advanced: true, passed };
}
