// Which strings have been heard in tune: a string counts once it held the pitch for a few
// consecutive readings, never on one frame.
import type { TunerReading } from './tuner-reading';

export const READINGS_TO_VERIFY = 3;

export interface StringCheck {
  /** The string of the current run of in-tune readings, and its length. */
  string: number | null;
  run: number;
  verified: ReadonlySet<number>;
}

export const EMPTY_STRING_CHECK: StringCheck = { string: null, run: 0, verified: new Set() };

export function checkReading(state: StringCheck, reading: Pick<TunerReading, 'string' | 'inTune'>): StringCheck {
  if (reading.string === null || !reading.inTune) return { ...state, string: null, run: 0 };
  const run = reading.string === state.string ? state.run + 1 : 1;
  if (run < READINGS_TO_VERIFY || state.verified.has(reading.string)) return { ...state, string: reading.string, run };
  return { string: reading.string, run, verified: new Set([...state.verified, reading.string]) };
}
