// What the song's live display says about the entry being played. It reads the queue the transport
// holds, so a plan edited during playback never shifts what is shown.
import { k33IsRest, type ChordOrRest } from '../theory/chords';
import { chordName } from '../theory/names';
import { k33DurLabel } from '../theory/timed';
import { SONG_LABELS, isSongKey } from '../theory/song-model';

export interface LiveItem {
  section?: unknown;
  passage?: unknown;
  within?: unknown;
  chord: unknown;
}

export interface LiveTexts {
  rest: boolean;
  section: string;
  chord: string;
  number: string;
  duration: string;
  next: string;
}

function liveLabel(section: unknown): string {
  return isSongKey(section) ? SONG_LABELS[section] : 'Section';
}

const passageOf = (item: LiveItem | undefined) => Number(item?.passage ?? -1);

/** `passages`: how many passages the playing plan had when it started. */
export function songLiveTexts(
  queue: readonly LiveItem[],
  index: number,
  beats: number,
  passages: number,
  restDrums: boolean,
): LiveTexts {
  const item = queue[index];
  const chord = item.chord as ChordOrRest;
  const rest = k33IsRest(chord);
  const passage = passageOf(item);
  const inPassage = queue.filter((other) => passageOf(other) === passage).length;
  const following = queue[index + 1];
  let next = 'À suivre : fin de la chanson';
  if (following) {
    next = `À suivre : ${chordName(following.chord as ChordOrRest)}`;
    if (passageOf(following) !== passage) next += ` · ${liveLabel(following.section)}`;
  }
  return {
    rest,
    section: `${liveLabel(item.section)} · passage ${passage + 1} / ${Math.max(passages, passage + 1)}`,
    chord: rest ? '𝄽 Silence' : chordName(chord),
    number: `Élément ${Number(item.within) + 1} / ${inPassage}`,
    duration: `Durée : ${k33DurLabel(beats)}${rest && restDrums ? ' · batterie maintenue' : ''}`,
    next,
  };
}

/** Share of the entry already played, 0 to 1. */
export function songLiveFraction(start: number, end: number, elapsed: number): number {
  if (!(end > start)) return 1;
  return Math.min(1, Math.max(0, (elapsed - start) / (end - start)));
}
