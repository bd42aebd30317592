// The course's measured checks: a held single note, a steady tapped pulse and the six-string tuning.
import { tunerHz } from '../theory/pitch-names';
import { ACADEMY_STANDARD } from './academy-lessons';

/** Distance in cents from `hz` to MIDI note `midi` (A4 = 440 Hz). */
export function academyCents(hz: number, midi: number): number {
  return 1200 * Math.log2(hz / tunerHz(midi));
}

export const NOTE_STABLE_NEEDED = 4;
const NOTE_TOLERANCE_CENTS = 35;

/** The stable count after one reading: one more when close enough to the target, else back to 0. */
export function academyNoteStep(count: number, hz: number, midi: number): { cents: number; count: number } {
  const cents = academyCents(hz, midi);
  return { cents, count: Math.abs(cents) < NOTE_TOLERANCE_CENTS ? count + 1 : 0 };
}

export const TAPS_NEEDED = 8;

export type TapVerdict =
  | { kind: 'counting'; count: number }
  | { kind: 'regular'; bpm: number }
  | { kind: 'irregular' };

/** Judges the pulse once eight presses (ms) are in: gaps of 330 to 1500 ms, spread under a third of the mean. */
export function academyTapVerdict(times: readonly number[]): TapVerdict {
  if (times.length < TAPS_NEEDED) return { kind: 'counting', count: times.length };
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
  const deviation = Math.sqrt(gaps.reduce((a, g) => a + (g - mean) ** 2, 0) / gaps.length);
  const regular = mean >= 330 && mean <= 1500 && deviation / mean < 0.33;
  return regular ? { kind: 'regular', bpm: Math.round(60000 / mean) } : { kind: 'irregular' };
}

export const TUNING_STABLE_NEEDED = 3;
const IN_TUNE_CENTS = 12;
export const REFERENCE_MUTE_MS = 1800;
/**
 * Further than this from the target, the reading is another string (often the one just validated,
 * still ringing), not this string's tuning error.
 */
export const TUNING_OTHER_NOTE_CENTS = 300;

export interface TuningStep {
  /** Index from the low Mi. */
  current: number;
  count: number;
  verified: Set<number>;
  muteUntil: number;
}

export function newTuningStep(): TuningStep {
  return { current: 0, count: 0, verified: new Set(), muteUntil: -Infinity };
}

export type TuningReading =
  | { kind: 'ignored' }
  | { kind: 'other-note' }
  | { kind: 'reading'; cents: number; inTune: boolean; count: number; stringDone: boolean; allDone: boolean };

/** Feeds one pitch to the tuning step (mutating it); `now` is the page's monotonic clock in ms. */
export function academyTuningHear(step: TuningStep, hz: number, now: number): TuningReading {
  if (now < step.muteUntil) return { kind: 'ignored' };
  const cents = academyCents(hz, ACADEMY_STANDARD[step.current]);
  if (!Number.isFinite(cents)) return { kind: 'ignored' };
  if (Math.abs(cents) > TUNING_OTHER_NOTE_CENTS) {
    step.count = 0;
    return { kind: 'other-note' };
  }
  // The margin absorbs the rounding of the logarithm at exactly 12 cents.
  const inTune = Math.abs(cents) <= IN_TUNE_CENTS + 1e-9;
  step.count = inTune ? step.count + 1 : 0;
  let stringDone = false;
  if (step.count >= TUNING_STABLE_NEEDED) {
    step.count = 0;
    step.verified.add(step.current);
    stringDone = true;
    const next = ACADEMY_STANDARD.findIndex((_, i) => !step.verified.has(i));
    if (next >= 0) step.current = next;
  }
  return { kind: 'reading', cents, inTune, count: step.count, stringDone, allDone: step.verified.size === ACADEMY_STANDARD.length };
}

/** Picks a string to tune: its count starts again. */
export function academyTuningPick(step: TuningStep, index: number): void {
  step.current = index;
  step.count = 0;
}

/** The reference tone plays: nothing is measured until `now + REFERENCE_MUTE_MS`. */
export function academyTuningMute(step: TuningStep, now: number): void {
  step.count = 0;
  step.muteUntil = now + REFERENCE_MUTE_MS;
}

/** The needle's position in percent of the meter's width. */
export function academyNeedlePercent(cents: number): number {
  return 50 + Math.max(-50, Math.min(50, cents)) * 0.87;
}
