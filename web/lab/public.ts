// What other features may ask of the Guitar Lab: its stored library, read only, and its favourites count.
import { labState } from './lab-store';

export { cleanLibrary, LIBRARY_KEY, type LibraryEntry } from './library';

export function labFavoriteCount(): number {
  return labState.favorites.length;
}
