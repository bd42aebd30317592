// Frequency ↔ MIDI conversions and the note names the tuner shows.

import { names } from '../theory/names';
import { mod } from '../theory/pitch';

/** Always spelled with sharps, indexed by pitch class (0 = Do). */
export const TUNER_NOTES = ['Do', 'Do♯', 'Ré', 'Ré♯', 'Mi', 'Fa', 'Fa♯', 'Sol', 'Sol♯', 'La', 'La♯', 'Si'] as const;
export const TUNER_SHORT = ['C', 'C♯', 'D', 'D♯', 'E', 'F', 'F♯', 'G', 'G♯', 'A', 'A♯', 'B'] as const;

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
