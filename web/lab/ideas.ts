// The suggester: the seven triads of a major or natural minor key and the mood's progression of them.
import { C } from '../core/config';
import type { DegreeChord } from '../theory/chords';
import { mod } from '../theory/pitch';
import { LAB_MOODS, LAB_SCALES, type LabMode, type LabMood } from './lab-tables';

export type LabChord = DegreeChord;

const TRIAD_QUALITIES: Readonly<Record<string, string>> = { '4,7': 'maj', '3,7': 'min', '3,6': 'dim', '4,8': 'aug' };

/** One triad per degree, stacked in thirds within the scale. */
export function labTriads(key: number, mode: LabMode): LabChord[] {
  const notes = LAB_SCALES[mode].steps.map((step) => mod(key + step));
  return notes.map((root, i) => {
    const third = mod(notes[(i + 2) % 7] - root);
    const fifth = mod(notes[(i + 4) % 7] - root);
    return { root, quality: TRIAD_QUALITIES[`${third},${fifth}`] ?? 'maj', degree: C.degrees[mode][i] };
  });
}

export function moodProgression(key: number, mode: LabMode, mood: LabMood): LabChord[] {
  const triads = labTriads(key, mode);
  return LAB_MOODS[mood][mode].map((degree) => ({ ...triads[degree] }));
}

export const LAB_TIPS: Readonly<Record<LabMode, string>> = {
  major: 'En majeur, les degrés I, IV et V sont majeurs ; ii, iii et vi sont mineurs. Le degré vii° est diminué.',
  minor: 'En mineur naturel, i, iv et v sont mineurs ; III, VI et VII sont majeurs. Pour un V majeur plus tendu, explore le mineur harmonique.',
};
