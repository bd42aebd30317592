// The song being built: its sections, active verses, plan and title. In memory only; project files
// carry it. Views redraw on `songChanged`.
import { hookList } from '../core/hooks';
import { type TimedEntry } from '../theory/timed';
import {
  activeSongKeys,
  emptySongSections,
  SONG_DEFAULT_PLAN,
  SONG_DEFAULT_TITLE,
  type SongKey,
  type SongSections,
  type SongStructure,
} from '../theory/song-model';

export let songSections: SongSections = emptySongSections();
export let songVerseCount = 2;
export let songPlan: SongKey[] = [...SONG_DEFAULT_PLAN];
export let songTitle = SONG_DEFAULT_TITLE;
/** The section the panel works on. */
export let songSelected: SongKey = 'couplet';

export const songChanged = hookList();

export function setSongSections(next: SongSections): void {
  songSections = next;
}

export function setSongSection(key: SongKey, entries: TimedEntry[]): void {
  songSections = { ...songSections, [key]: entries };
}

/** A selection that is no longer active falls back to the first verse. */
export function setSongStructure(structure: SongStructure): void {
  songVerseCount = structure.verseCount;
  songPlan = [...structure.plan];
  if (!activeSongKeys(songVerseCount).includes(songSelected)) songSelected = 'couplet';
}

export function setSongPlan(plan: SongKey[]): void {
  songPlan = plan;
}

export function setSongTitle(title: string): void {
  songTitle = title;
}

export function selectSongSection(key: SongKey): void {
  songSelected = activeSongKeys(songVerseCount).includes(key) ? key : 'couplet';
}
