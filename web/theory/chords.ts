// Chords, rests and the quality order used wherever qualities are walked.
import { C } from '../core/config';
import { mod } from './pitch';

export interface Chord {
  root: number;
  quality: string;
  /** Roman label, only on chords taken from the degree list. */
  degree?: string;
  /** The root is named with a flat whatever the key: the user typed it so, or a lesson names it so. */
  flat?: boolean;
}
/** A chord of the key's degree list. */
export type DegreeChord = Chord & { degree: string };

export interface Rest {
  rest: true;
}
export type ChordOrRest = Chord | Rest;

/** Only the boolean true marks a rest. */
export function k33IsRest(entry: unknown): entry is Rest {
  return typeof entry === 'object' && entry !== null && (entry as { rest?: unknown }).rest === true;
}

export function isQuality(value: unknown): value is string {
  return typeof value === 'string' && Object.hasOwn(C.formulas, value);
}

/** Loaders keep only rests and chords with a pitch-class root and a known quality. */
export function k33ValidEntry(entry: unknown): entry is ChordOrRest {
  if (k33IsRest(entry)) return true;
  if (typeof entry !== 'object' || entry === null) return false;
  const { root, quality } = entry as { root?: unknown; quality?: unknown };
  return Number.isInteger(root) && (root as number) >= 0 && (root as number) <= 11 && isQuality(quality);
}

/** Distinct chord tones, ascending; none for a rest or an unknown quality. */
export function chordNotes(chord: ChordOrRest): number[] {
  if (k33IsRest(chord) || !isQuality(chord.quality)) return [];
  return [...new Set(C.formulas[chord.quality].map((offset) => mod(chord.root + offset)))].sort((a, b) => a - b);
}

/** Integer-named qualities first in ascending value, then the others in file order. */
export function qualityOrder(): string[] {
  const keys = Object.keys(C.formulas);
  const numeric = keys.filter((key) => /^(0|[1-9]\d*)$/.test(key)).sort((a, b) => Number(a) - Number(b));
  return [...numeric, ...keys.filter((key) => !numeric.includes(key))];
}
