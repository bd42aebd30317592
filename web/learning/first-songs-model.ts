// The first-songs record, the tempo field and the strum plan of the accompaniment.
import { OPEN_STRING_MIDI } from '../theory/pitch';
import type { TimedEntry } from '../theory/timed';
import { isTernary, K499_CHORDS, K499_SONGS, type FirstSong } from './first-songs-data';
import { isRecord } from '../core/coerce';

export const SONGS_KEY = 'vonka.academy.songs.v1';
export const SONG_TEMPO_MIN = 45;
export const SONG_TEMPO_MAX = 150;

export interface SongsRecord {
  selected: string;
  tempos: Record<string, number>;
  tempo: number;
  loop: boolean;
  practiced: string[];
}

export function songById(id: unknown): FirstSong {
  return K499_SONGS.find((song) => song.id === id) ?? K499_SONGS[0]!;
}

function storedTempo(value: unknown, song: FirstSong): number {
  return Number.isInteger(value) && (value as number) >= SONG_TEMPO_MIN && (value as number) <= SONG_TEMPO_MAX
    ? (value as number)
    : song.defaultTempo;
}

export function cleanSongsRecord(raw: unknown): SongsRecord {
  const record = isRecord(raw) ? raw : {};
  const stored = isRecord(record.tempos) ? record.tempos : {};
  const first = K499_SONGS[0]!;
  const tempos: Record<string, number> = {};
  for (const song of K499_SONGS) {
    // Older records kept one top-level tempo, which belonged to the first song.
    const value = Object.hasOwn(stored, song.id) ? stored[song.id] : song === first ? record.tempo : undefined;
    tempos[song.id] = storedTempo(value, song);
  }
  const selected = songById(record.selected).id;
  const practiced = Array.isArray(record.practiced)
    ? K499_SONGS.map((song) => song.id).filter((id) => (record.practiced as unknown[]).includes(id))
    : [];
  return { selected, tempos, tempo: tempos[selected]!, loop: record.loop === true, practiced };
}

/** What the tempo field holds, as a tempo: blank or not a number gives the song's own default. */
export function readTempoField(text: string, song: FirstSong): number {
  const n = text.trim() === '' ? Number.NaN : Number(text);
  if (!Number.isFinite(n)) return song.defaultTempo;
  return Math.min(SONG_TEMPO_MAX, Math.max(SONG_TEMPO_MIN, Math.round(n)));
}

export interface Strum {
  /** Step of the sequence. */
  step: number;
  /** True on the step's first strum. */
  first: boolean;
  /** From the start of the pass. */
  ms: number;
}

export interface StrumPlan {
  strums: Strum[];
  /** When the pass ends. */
  endMs: number;
}

/** Every pulse in 12/8, every second beat in 4/4. */
export function strumPlan(song: FirstSong, tempo: number): StrumPlan {
  const beatMs = 60000 / tempo;
  const every = isTernary(song) ? 1 : 2;
  const strums: Strum[] = [];
  let before = 0;
  song.sequence.forEach(([, beats], step) => {
    for (let offset = 0; offset < beats; offset += every) {
      strums.push({ step, first: offset === 0, ms: Math.round((before + offset) * beatMs) });
    }
    before += beats;
  });
  return { strums, endMs: Math.round(before * beatMs) };
}

/** Part of the song a step belongs to. */
export function stepPart(song: FirstSong, step: number): string {
  if (isTernary(song)) return 'Couplet';
  return step < 3 ? 'Phrase 1' : 'Phrase 2';
}

export function beatsText(song: FirstSong, beats: number, ternaryWord = ' pulsations'): string {
  return `${beats}${isTernary(song) ? ternaryWord : ' temps'}`;
}

/** The sequence at sounding pitch, as the composer's timed entries. */
export function composerEntries(song: FirstSong): TimedEntry[] {
  return song.sequence.map(([key, beats]) => ({
    root: (K499_CHORDS[key].root + song.capo) % 12,
    quality: K499_CHORDS[key].quality,
    beats,
  }));
}

export function soundingTonic(song: FirstSong): number {
  return (song.tonic + song.capo) % 12;
}

/** MIDI notes of a shape, lowest string first, raised by the capo. */
export function shapeMidi(frets: readonly (number | null)[], capo: number): number[] {
  return frets.flatMap((fret, i) => (fret === null ? [] : [OPEN_STRING_MIDI[i]! + fret + capo]));
}
