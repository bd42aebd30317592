// What the reference asks of features built elsewhere. Each feature plugs its function in at its
// setup; until then the reference hides or falls back on what depends on it.
import type { Mode } from '../core/config';
import type { Chord } from './chords';

export const referenceLinks: {
  /** Adds the chord to the progression, writing the composer's own refusal; true when it was added. */
  addToComposer?: (chord: Chord) => boolean;
  /** Opens the Guitar Lab's neck tab on this root and one of the lab's scale types. */
  scaleToLab?: (root: number, type: string) => void;
  /** Sets the key as the composer's selectors do, then opens the lessons on their scale topic. */
  scaleToLearn?: (root: number, mode: Mode) => void;
} = {};
