// The scale run: steps up and down a scale from its tonic, the suggested string and fret for each
// pitch, and the stored run counters.
import { countUpTo } from '../core/coerce';

export const K23_SCALE_KEY = 'vonka23.scale.v1';

export const K23_SCALE_LABELS: Readonly<Record<string, string>> = {
  major: 'majeure',
  minor: 'mineure',
  pmajor: 'pentatonique majeure',
  pminor: 'pentatonique mineure',
  blues: 'blues',
  dorian: 'dorienne',
  mixolydian: 'mixolydienne',
};

export interface ScaleRecord {
  runs: number;
  notes: number;
  last: string;
}

export const scaleZero = (): ScaleRecord => ({ runs: 0, notes: 0, last: '' });

export function cleanScaleRecord(raw: unknown): ScaleRecord {
  const r = (raw && typeof raw === 'object' ? raw : {}) as Record<string, unknown>;
  return {
    runs: countUpTo(r.runs, 100000),
    notes: countUpTo(r.notes, 1000000),
    last: typeof r.last === 'string' ? r.last.slice(0, 90) : '',
  };
}

const MAJOR = [0, 2, 4, 5, 7, 9, 11];

/** Intervals up to the octave, then back down to the tonic. */
export function k23ScaleSteps(intervals: readonly number[] | undefined): number[] {
  const up = intervals && intervals.length ? [...intervals] : MAJOR;
  return [...up, 12, ...up.slice(1).reverse(), 0];
}

/** MIDI pitch of a step in `key` (pitch class), from middle C's octave. */
export const k23StepPitch = (key: number, interval: number): number => 60 + key + interval;

const OPEN_STRINGS = [40, 45, 50, 55, 59, 64];

/** The cheapest string and fret for `pitch` between the capo and fret 15; null when none fits. */
export function k23ScaleFingering(pitch: number, capo: number): { string: number; fret: number } | null {
  let best: { string: number; fret: number; cost: number } | null = null;
  OPEN_STRINGS.forEach((open, s) => {
    const fret = pitch - open;
    if (fret < capo || fret > 15) return;
    const cost = fret + (fret > 7 ? 4 : 0) + 0.25 * Math.abs(s - 3);
    // Strictly lower: on a tie the lower string, met first, stays.
    if (!best || cost < best.cost) best = { string: s, fret, cost };
  });
  const found = best as { string: number; fret: number } | null;
  return found && { string: found.string, fret: found.fret };
}

/** The hint under the target; strings are numbered as guitarists do (corde 1 = high Mi). */
export function k23FingeringText(pitch: number, capo: number): string {
  const place = k23ScaleFingering(pitch, capo);
  if (!place) return 'Note hors des 15 cases visibles : essaie une autre octave ou ajuste le capo.';
  const afterCapo = capo > 0 ? ` (soit ${place.fret - capo} après le capo)` : '';
  return `Suggestion : corde ${6 - place.string} · case ${place.fret}${afterCapo}. D’autres positions restent possibles.`;
}
