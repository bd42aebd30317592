// What other features may ask of the songwriter: its song, read only, and a new verse from a chord list.
import type { SwSong } from './songwriter-record';
import { songwriter } from './songwriter-state';

export { appendCouplet } from './songwriter-view';

/** The song as it stands; change it only through the songwriter. */
export function songwriterSong(): Readonly<SwSong> {
  return songwriter;
}
