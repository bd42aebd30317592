// What the interactive 15-fret neck shows: its cells, their places and texts, and the note labels.
// Pure, so the drawing code only turns these records into SVG.
import { k482English, k482French, inNotation, short } from './names';
import { mod, OPEN_STRING_MIDI } from './pitch';

export const NECK_FRETS = 15;
export const NECK_WIDTH = 1025;
export const NECK_HEIGHT = 252;
/** Left-handed, every x becomes MIRROR − x. */
export const MIRROR = 1060;
/** Open strings as MIDI notes, high Mi row first. */
export const NECK_ROW_MIDI: readonly number[] = [...OPEN_STRING_MIDI].reverse();

export const fretX = (fret: number): number => (fret === 0 ? 62 : 80 + (fret - 0.5) * 60);
export const rowY = (row: number): number => 50 + 29 * row;
export const mirrorX = (x: number, leftHanded: boolean): number => (leftHanded ? MIRROR - x : x);

export interface NeckView {
  /** Highlighted pitch classes. */
  tones: readonly number[];
  root: number | null;
  /** The chord's current shape (low Mi first), or null when the neck shows no chord. */
  shape: readonly (number | null)[] | null;
  fingers: readonly (number | null)[] | null;
  capo: number;
  showAll: boolean;
  leftHanded: boolean;
}

export interface NeckCell {
  /** Row, 0 = high Mi. */
  string: number;
  fret: number;
  midi: number;
  inSet: boolean;
  root: boolean;
  fingering: boolean;
  x: number;
  y: number;
  text: string;
}

/** Letter name with the first sharp or flat written as its music sign. */
export function noteSign(pc: number): string {
  return short(pc).replace('#', '♯').replace('b', '♭');
}

export function neckCells(view: NeckView): NeckCell[] {
  const cells: NeckCell[] = [];
  for (let s = 0; s < 6; s++) {
    const played = view.shape?.[5 - s];
    for (let fret = view.capo; fret <= NECK_FRETS; fret++) {
      const midi = NECK_ROW_MIDI[s] + fret;
      const pc = mod(midi);
      const inSet = view.tones.includes(pc);
      if (!inSet && !view.showAll) continue;
      const fingering = Number.isInteger(played) && played === fret - view.capo;
      const finger = view.fingers?.[5 - s];
      const text =
        fingering && inSet ? (Number.isInteger(finger) && (finger as number) > 0 ? String(finger) : '●') : noteSign(pc);
      cells.push({
        string: s, fret, midi, inSet, root: pc === view.root, fingering,
        x: mirrorX(fretX(fret), view.leftHanded), y: rowY(s), text,
      });
    }
  }
  return cells;
}

/** Note name with octave, as the notation says: "Mi4", "E4" or "Mi4 (E4)". */
export function k484NoteLabel(midi: number): string {
  const octave = Math.floor(midi / 12) - 1;
  return inNotation(`${k482French(midi)}${octave}`, `${k482English(midi)}${octave}`);
}

/** The notes of a shape from the low Mi string up, played strings only. */
export function arpeggioNotes(shape: readonly (number | null)[], capo: number): number[] {
  return shape.flatMap((fret, i) => (Number.isInteger(fret) && (fret as number) >= 0 ? [OPEN_STRING_MIDI[i] + (fret as number) + capo] : []));
}
