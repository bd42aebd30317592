// What the section tools do to a song: move, duplicate, the example song, the composer's song
// imported as sections, and the play queue. Each works on the song it is given.
import type { Chord } from '../theory/chords';
import type { TimedEntry } from '../theory/timed';
import { SONG_KEYS, SONG_LABELS, songEffectiveChords, songType, type SongKey, type SongSections } from '../theory/song-model';
import {
  swCleanChords, swCreate, SW_DEFAULT_TITLE, SW_MAX_SECTIONS, SW_TITLE_MAX, type SwSection, type SwSong, type SwType,
} from './songwriter-record';

export const SW_QUEUE_MAX = 2048;

/** Swaps the section with its neighbour; false at either end. */
export function swMove(song: SwSong, index: number, step: -1 | 1): boolean {
  const other = index + step;
  if (index < 0 || other < 0 || other >= song.sections.length) return false;
  const list = song.sections;
  [list[index], list[other]] = [list[other], list[index]];
  return true;
}

/** Inserts a copy right after the section; false when the song is full. */
export function swDuplicate(song: SwSong, index: number): boolean {
  const source = song.sections[index];
  if (!source || song.sections.length >= SW_MAX_SECTIONS) return false;
  const copy = swCreate(source.type, source.chords, source.lyrics, source.repeat);
  copy.title = source.title;
  song.sections.splice(index + 1, 0, copy);
  return true;
}

/** The example needs room for its three sections. */
export const SW_EXAMPLE_ROOM = SW_MAX_SECTIONS - 3;

/**
 * Appends the three example sections built on the key's diatonic chords (with their names).
 * A lone untouched section is replaced; an untitled song gets the example's title.
 */
export function swAddExample(song: SwSong, triads: readonly Chord[], name: (chord: Chord) => string): boolean {
  if (song.sections.length >= SW_EXAMPLE_ROOM) return false;
  const grid = (...degrees: number[]) => degrees.map((d) => ({ root: triads[d].root, quality: triads[d].quality, beats: 4 }));
  const n = (d: number) => name(triads[d]);
  const only = song.sections.length === 1 ? song.sections[0] : null;
  if (only && !only.lyrics && only.chords.length === 0) song.sections = [];
  song.sections.push(
    swCreate('couplet', grid(0, 5, 3, 4), `[${n(0)}]Je cherche mon chemin\n[${n(3)}]Vers un nouveau matin`),
    swCreate('refrain', grid(3, 4, 0, 5), `[${n(3)}]Et je continue [${n(4)}]d’avancer\n[${n(0)}]Sans jamais m’[${n(5)}]arrêter`),
    swCreate('couplet', grid(5, 3, 4, 0), 'J’avance à mon rythme, un accord après l’autre'),
  );
  if (!song.title || song.title === SW_DEFAULT_TITLE) song.title = 'Sur mon chemin';
  return true;
}

interface Passage {
  type: SwType;
  name: string;
  chords: TimedEntry[];
}

/** The composer's plan as named passages, skipping those with no chords. */
function composerPassages(sections: SongSections, plan: readonly SongKey[]): Passage[] {
  return plan
    .map((key) => ({ type: songType(key), name: SONG_LABELS[key], chords: swCleanChords(songEffectiveChords(sections, key)) }))
    .filter((passage) => passage.chords.length > 0);
}

function passageSection(passage: Passage): SwSection {
  const section = swCreate(passage.type, passage.chords);
  section.title = passage.name;
  return section;
}

/** Appends the composer's passages while there is room; the number appended. */
export function swImportComposer(song: SwSong, sections: SongSections, plan: readonly SongKey[]): number {
  let count = 0;
  for (const passage of composerPassages(sections, plan)) {
    if (song.sections.length >= SW_MAX_SECTIONS) break;
    song.sections.push(passageSection(passage));
    count++;
  }
  return count;
}

/** An earlier project's song, rebuilt from its raw composer sections and the restored plan. */
export function swFromComposerSong(rawSections: Record<string, unknown>, plan: readonly SongKey[], title: unknown): SwSong {
  const sections = Object.fromEntries(
    SONG_KEYS.map((key) => [key, Object.hasOwn(rawSections, key) ? swCleanChords(rawSections[key]) : []]),
  ) as unknown as SongSections;
  const built = composerPassages(sections, plan).slice(0, SW_MAX_SECTIONS).map(passageSection);
  return {
    title: typeof title === 'string' ? title.slice(0, SW_TITLE_MAX) : SW_DEFAULT_TITLE,
    author: '',
    sections: built.length ? built : [swCreate('couplet')],
  };
}

export interface SwQueueItem {
  section: SwType;
  chord: TimedEntry;
  beats: number;
}

/** Every grid entry of every section, repeats unrolled, at most 2048 entries. */
export function swSongQueue(song: SwSong): SwQueueItem[] {
  const queue: SwQueueItem[] = [];
  for (const section of song.sections) {
    for (let pass = 0; pass < section.repeat; pass++) {
      for (const chord of section.chords) {
        if (queue.length >= SW_QUEUE_MAX) return queue;
        queue.push({ section: section.type, chord: { ...chord }, beats: chord.beats });
      }
    }
  }
  return queue;
}

export const SW_DIAGRAM_MAX = 24;

/** The song's distinct chords in order of first appearance (grid, then recognised tags), at most 24. */
export function swSheetChords(song: SwSong, tags: (lyrics: string) => string[], read: (label: string) => unknown): Chord[] {
  const found: Chord[] = [];
  const add = (entry: unknown) => {
    if (typeof entry !== 'object' || entry === null || (entry as { rest?: unknown }).rest === true) return;
    const { root, quality } = entry as Chord;
    if (!found.some((c) => c.root === root && c.quality === quality)) found.push({ root, quality });
  };
  for (const section of song.sections) {
    section.chords.forEach(add);
    tags(section.lyrics).forEach((tag) => add(read(tag)));
  }
  return found.slice(0, SW_DIAGRAM_MAX);
}
