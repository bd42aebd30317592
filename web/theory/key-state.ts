// The current key, shared by the whole page: it decides the degree chords and the sharp/flat spelling.
import type { Mode } from '../core/config';
import { mod } from './pitch';

export let tonic = 0;
export let mode: Mode = 'major';
export let seventh = false;

export function setTonic(pc: number): void {
  tonic = mod(Math.trunc(pc) || 0);
}

export function setMode(value: Mode): void {
  mode = value;
}

export function setSeventh(on: boolean): void {
  seventh = on;
}

const FLAT_MAJOR_TONICS = new Set([1, 3, 5, 8, 10]);
const FLAT_MINOR_TONICS = new Set([0, 2, 3, 5, 7, 8, 10]);

/** Flats or sharps follow the key alone, never the note being named. */
export function useFlat(): boolean {
  return (mode === 'major' ? FLAT_MAJOR_TONICS : FLAT_MINOR_TONICS).has(tonic);
}
