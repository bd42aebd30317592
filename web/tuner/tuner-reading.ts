// What the tuner shows for one smoothed pitch: the target, the cents and the needle. Pure.
import { tunerMidi } from '../theory/pitch-names';
import { tuningNotes, type TunerSettings } from './tunings';

/** Farther than this from every string, auto mode names no string. */
export const AUTO_STRING_RANGE = 1.4;
export const IN_TUNE_CENTS = 5;
const NEEDLE_RANGE = 50;

export interface TunerReading {
  /** MIDI note aimed at. */
  target: number;
  /** Index of the string aimed at (0 = lowest), null in chromatic mode or when auto recognises none. */
  string: number | null;
  cents: number;
  /** The sounding note, rounded. */
  nearest: number;
  inTune: boolean;
}

/** The string nearest to `midi`; the lower string wins a tie. */
export function nearestString(notes: readonly number[], midi: number): number {
  let best = 0;
  for (let i = 1; i < notes.length; i++) {
    if (Math.abs(notes[i] - midi) < Math.abs(notes[best] - midi)) best = i;
  }
  return best;
}

export function tunerReading(hz: number, settings: TunerSettings): TunerReading {
  const v = tunerMidi(hz, settings.a4);
  const notes = tuningNotes(settings.tuning);
  const nearest = Math.round(v);
  let string: number | null = null;
  let target = nearest;
  if (settings.mode === 'manual') {
    string = settings.selected;
    target = notes[string];
  } else if (settings.mode === 'auto') {
    const s = nearestString(notes, v);
    if (Math.abs(notes[s] - v) <= AUTO_STRING_RANGE) {
      string = s;
      target = notes[s];
    }
  }
  const cents = 100 * (v - target);
  return { target, string, cents, nearest, inTune: Math.abs(cents) <= IN_TUNE_CENTS };
}

/** Needle position in percent of the scale: 5 % to 95 %, centre at 50 %. */
export function needlePercent(cents: number): number {
  return 50 + Math.max(-NEEDLE_RANGE, Math.min(NEEDLE_RANGE, cents)) * 0.9;
}

export function tunerFeedbackText(reading: Pick<TunerReading, 'cents' | 'inTune'>): string {
  if (reading.inTune) return '✓ La note est juste !';
  return reading.cents < 0 ? '↑ Trop grave · tends légèrement la corde' : '↓ Trop aigu · détends légèrement la corde';
}

/** Signed whole cents: "+12 cents", "-3 cents", "0 cents". */
export function centsText(cents: number): string {
  const whole = Math.round(cents);
  return `${whole > 0 ? '+' : ''}${whole} cents`;
}
