// Favourite chords, kept on this device: ids "root:quality", newest first.
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { isQuality, type Chord } from './chords';

export const FAVOURITES_KEY = 'vonka49.chordFavorites.v1';
export const MAX_FAVOURITES = 120;

// The whole id is checked: a root 0-11 in plain decimal, a colon, a quality-shaped key.
const ID_PATTERN = /^(0|[1-9]\d?):([A-Za-z0-9]+)$/;

export function favouriteId(chord: Chord): string {
  return `${chord.root}:${chord.quality}`;
}

/** Ids are rebuilt from their parts, never taken as given; duplicates and extras are dropped. */
export function cleanFavourites(raw: unknown): string[] {
  if (!Array.isArray(raw)) return [];
  const ids: string[] = [];
  for (const item of raw) {
    const match = typeof item === 'string' ? ID_PATTERN.exec(item) : null;
    if (!match || Number(match[1]) > 11) continue;
    const id = favouriteId({ root: Number(match[1]), quality: match[2] });
    if (!ids.includes(id)) ids.push(id);
    if (ids.length === MAX_FAVOURITES) break;
  }
  return ids;
}

registerCleaner(FAVOURITES_KEY, cleanFavourites);

export let k49Favs: string[] = readStored(FAVOURITES_KEY, cleanFavourites, []);

/** The chords to show: ids whose quality the theory data does not know are skipped. */
export function favouriteChords(ids: readonly string[] = k49Favs): Chord[] {
  return ids.flatMap((id) => {
    const [root, quality] = id.split(':');
    return isQuality(quality) ? [{ root: Number(root), quality }] : [];
  });
}

export function isFavourite(chord: Chord): boolean {
  return k49Favs.includes(favouriteId(chord));
}

/** Removes a favourite, or puts it first; false when the list could not be stored. */
export function toggleFavourite(chord: Chord): boolean {
  const id = favouriteId(chord);
  k49Favs = k49Favs.includes(id) ? k49Favs.filter((other) => other !== id) : [id, ...k49Favs].slice(0, MAX_FAVOURITES);
  return writeStored(FAVOURITES_KEY, k49Favs);
}
