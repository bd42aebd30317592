// Pitch classes and the standard tuning shared by every guitar view.

/** Any integer to a pitch class 0-11, negatives included. */
export function mod(n: number): number {
  return ((n % 12) + 12) % 12;
}

/** Open strings as pitch classes, low Mi string first. */
export const chordTuning: readonly number[] = [4, 9, 2, 7, 11, 4];
/** Open strings as pitch classes, high Mi string first (fretboard rows). */
export const pcs: readonly number[] = [4, 11, 7, 2, 9, 4];
/** Open strings as MIDI notes, low Mi string first. */
export const OPEN_STRING_MIDI: readonly number[] = [40, 45, 50, 55, 59, 64];
