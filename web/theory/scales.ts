// The scale and the degree chords of the current key.
import { C } from '../core/config';
import { qualityOrder, type DegreeChord } from './chords';
import { mode, seventh, tonic } from './key-state';
import { mod } from './pitch';

/** Qualities that a stack of thirds never names (they would shadow the seventh chords). */
const NOT_DEGREE_QUALITIES = new Set(['6', 'm6', 'add9']);

export function scale(): number[] {
  return C.scaleSteps[mode].map((step) => mod(tonic + step));
}

const intervalSet = (offsets: number[]) => [...new Set(offsets.map(mod))].sort((a, b) => a - b);
const sameList = (a: number[], b: number[]) => a.length === b.length && a.every((value, i) => value === b[i]);

export function triads(): DegreeChord[] {
  const notes = scale();
  const stack = seventh ? [0, 2, 4, 6] : [0, 2, 4];
  const order = qualityOrder().filter((quality) => !NOT_DEGREE_QUALITIES.has(quality));
  return notes.map((root, i) => {
    const intervals = intervalSet(stack.map((step) => notes[(i + step) % 7] - root));
    const quality = order.find(
      (q) => C.formulas[q].length === stack.length && sameList(intervalSet(C.formulas[q]), intervals),
    );
    if (quality === undefined) throw new Error(`Accord inconnu ${intervals.join(',')}`);
    return { root, quality, degree: C.degrees[mode][i] };
  });
}
