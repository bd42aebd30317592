// What other features may ask of the songwriter: its song, read only or through an edit, a new verse from
// a chord list, and its save, redraw and status line.
import type { SwSong } from './songwriter-record';
import { songwriter } from './songwriter-state';

export { swCreate, SW_MAX_CHORDS, SW_MAX_SECTIONS, type SwSong } from './songwriter-record';
export { appendCouplet, swPersist, swRender, swStatus } from './songwriter-view';

/** The song as it stands; change it only through editSong or the songwriter's actions. */
export function songwriterSong(): Readonly<SwSong> {
  return songwriter;
}

/** Applies a change to the song; its result says whether it took. Saving and redrawing stay the caller's. */
export function editSong(change: (song: SwSong) => boolean): boolean {
  return change(songwriter);
}
