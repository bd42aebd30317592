// A lesson's chord joining the song: it goes to the last section, whatever its type, and a new couplet
// opens only when there is no section or the last grid is full.
import { swCreate, SW_MAX_CHORDS, SW_MAX_SECTIONS, type SwSong } from '../songwriting/public';
import type { TimedEntry } from '../theory/timed';

/** False, leaving the song as it was, once it holds the most sections a song may have. */
export function appendToLastSection(song: SwSong, entry: TimedEntry): boolean {
  if (song.sections.length >= SW_MAX_SECTIONS) return false;
  let last = song.sections.at(-1);
  if (!last || last.chords.length >= SW_MAX_CHORDS) {
    last = swCreate('couplet');
    song.sections.push(last);
  }
  last.chords.push({ ...entry });
  return true;
}
