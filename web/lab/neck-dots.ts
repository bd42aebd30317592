// The scale neck's dots: which string and fret hold a scale note, and what each dot says.
import { C } from '../core/config';
import { mod } from '../theory/pitch';
import { LAB_FRETS, LAB_SCALES, LAB_STRINGS, type LabScale } from './lab-tables';

export interface LabDot {
  /** 0 = low Mi. */
  string: number;
  fret: number;
  midi: number;
  /** Position in the scale list, from 1. */
  degree: number;
  tonic: boolean;
}

/** Every scale note from the capo fret to fret 15 (the capo only hides the frets below it). */
export function labNeckDots(key: number, scale: LabScale, capo: number): LabDot[] {
  const pcs = LAB_SCALES[scale].steps.map((step) => mod(key + step));
  const dots: LabDot[] = [];
  LAB_STRINGS.forEach((open, string) => {
    for (let fret = capo; fret <= LAB_FRETS; fret++) {
      const midi = open + fret;
      const at = pcs.indexOf(mod(midi));
      if (at >= 0) dots.push({ string, fret, midi, degree: at + 1, tonic: at === 0 });
    }
  });
  return dots;
}

/** Guitarists' numbering: corde 1 is the high Mi. */
export const cordeNumber = (string: number): number => 6 - string;

export function dotText(dot: LabDot, labels: 'notes' | 'degrees'): string {
  return labels === 'degrees' ? String(dot.degree) : C.shortSharp[mod(dot.midi)];
}

/** "Mi 4 · corde 1 · case 0 · degré 3 de la gamme." */
export function dotInfo(dot: LabDot): string {
  const octave = Math.floor(dot.midi / 12) - 1;
  return `${C.noteSharp[mod(dot.midi)]} ${octave} · corde ${cordeNumber(dot.string)} · case ${dot.fret} · degré ${dot.degree} de la gamme.`;
}

/** The scale from MIDI 60 + key, then the upper tonic: [midi, start s, length s]. */
export function scaleNotes(key: number, scale: LabScale): [number, number, number][] {
  const steps = LAB_SCALES[scale].steps;
  const notes = steps.map((step, i): [number, number, number] => [60 + key + step, i * 0.36, 0.3]);
  return [...notes, [72 + key, steps.length * 0.36, 0.6]];
}
