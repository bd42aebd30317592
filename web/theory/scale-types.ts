// The reference's scale types and where their notes fall on a twelve-fret neck.
import { mod, OPEN_STRING_MIDI } from './pitch';

export interface ScaleType {
  value: string;
  label: string;
  steps: readonly number[];
}

export const K47_SCALE_STEPS: readonly ScaleType[] = [
  { value: 'major', label: 'Majeure', steps: [0, 2, 4, 5, 7, 9, 11] },
  { value: 'minor', label: 'Mineure naturelle', steps: [0, 2, 3, 5, 7, 8, 10] },
  { value: 'harmonic', label: 'Mineure harmonique', steps: [0, 2, 3, 5, 7, 8, 11] },
  { value: 'melodic', label: 'Mineure mélodique ascendante', steps: [0, 2, 3, 5, 7, 9, 11] },
  { value: 'pmajor', label: 'Pentatonique majeure', steps: [0, 2, 4, 7, 9] },
  { value: 'pminor', label: 'Pentatonique mineure', steps: [0, 3, 5, 7, 10] },
  { value: 'blues', label: 'Blues', steps: [0, 3, 5, 6, 7, 10] },
  { value: 'dorian', label: 'Dorien', steps: [0, 2, 3, 5, 7, 9, 10] },
  { value: 'phrygian', label: 'Phrygien', steps: [0, 1, 3, 5, 7, 8, 10] },
  { value: 'lydian', label: 'Lydien', steps: [0, 2, 4, 6, 7, 9, 11] },
  { value: 'mixolydian', label: 'Mixolydien', steps: [0, 2, 4, 5, 7, 9, 10] },
  { value: 'locrian', label: 'Locrien', steps: [0, 1, 3, 5, 6, 8, 10] },
];

/** An unknown value reads as the major scale. */
export function scaleType(value: string): ScaleType {
  return K47_SCALE_STEPS.find((type) => type.value === value) ?? K47_SCALE_STEPS[0];
}

/** The types the Guitar Lab's neck knows; the others open it on the major scale. */
const LAB_TYPES = new Set(['major', 'minor', 'pmajor', 'pminor', 'blues', 'dorian', 'mixolydian']);
export const labScaleType = (value: string): string => (LAB_TYPES.has(value) ? value : 'major');

/** The lessons work on the key's own scales only. */
export const learnableScale = (value: string): value is 'major' | 'minor' | 'harmonic' =>
  value === 'major' || value === 'minor' || value === 'harmonic';

export const SCALE_FRETS = 12;

export interface ScaleNote {
  pc: number;
  midi: number;
  fret: number;
  /** 0 is the top row, the high Mi. */
  row: number;
  /** As guitarists count: 1 is the high Mi, 6 the low Mi. */
  string: number;
  isRoot: boolean;
  x: number;
  y: number;
}

/** Every fret of every string that holds a scale note, frets under the capo left out. */
export function scaleNeckNotes(root: number, type: ScaleType, capo: number): ScaleNote[] {
  const pcs = new Set(type.steps.map((step) => mod(root + step)));
  const notes: ScaleNote[] = [];
  for (let row = 0; row < 6; row++) {
    const open = OPEN_STRING_MIDI[5 - row];
    for (let fret = Math.max(0, capo); fret <= SCALE_FRETS; fret++) {
      const pc = mod(open + fret);
      if (!pcs.has(pc)) continue;
      notes.push({
        pc, midi: open + fret, fret, row, string: row + 1, isRoot: pc === mod(root),
        x: fret === 0 ? 72 : 83 + (fret - 0.5) * 65,
        y: 57 + 27 * row,
      });
    }
  }
  return notes;
}

/** MIDI notes of the scale played upwards from middle Do, ending on the octave. */
export function scaleRun(root: number, type: ScaleType): number[] {
  return [...type.steps.map((step) => 60 + mod(root) + step), 72 + mod(root)];
}
