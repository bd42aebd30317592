// Frequency ↔ MIDI conversions and the note names the tuner shows.

import { names } from './names';
import { mod } from './pitch';

export { TUNER_NOTES, TUNER_SHORT } from './note-tables';

export function tunerHz(midi: number, a4 = 440): number {
  return a4 * 2 ** ((midi - 69) / 12);
}

export function tunerMidi(hz: number, a4 = 440): number {
  return 69 + 12 * Math.log2(hz / a4);
}

/** Name of the nearest note in the current notation, sharps or flats as the key prefers. */
export function tunerName(midi: number): string {
  return names(mod(Math.round(midi)));
}

/**
 * The French name alone in French notation, the letter alone in English, both otherwise:
 * exactly what `names` gives in each notation, so the short form is the full one.
 */
export const tunerShort: (midi: number) => string = tunerName;

export function tunerOctave(midi: number): number {
  return Math.floor(Math.round(midi) / 12) - 1;
}
