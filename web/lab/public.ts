// What other features may ask of the Guitar Lab: its stored library, read only, the chords its builder
// shows, its favourites count, and the builder's information line.
import { statusLine } from '../core/dom';
import type { Chord } from '../theory/chords';
import { labRecognize } from './chord-recognition';
import { labState } from './lab-store';

export { cleanLibrary, LIBRARY_KEY, type LibraryEntry } from './library';

/** The chords the builder's shape makes under this capo, best first. */
export function builderChords(capo: number): Chord[] {
  return labRecognize(labState.builder, capo);
}

export function labFavoriteCount(): number {
  return labState.favorites.length;
}

/** Writes the builder's information line, for work carried from it elsewhere. */
export const builderInfo = statusLine('labBuilderInfo');
