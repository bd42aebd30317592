// Reading a project file: every check and every cleaning happens here, before anything changes.
import { isRhythmStyle, type RhythmStyleKey } from '../audio/rhythm-styles';
import { numberOf } from '../core/coerce';
import { C, type Mode } from '../core/config';
import { k33ValidEntry } from '../theory/chords';
import { cleanSelectedPositions } from '../theory/positions';
import { k33Beats, k33Chord, type TimedEntry } from '../theory/timed';
import { cleanMood, type CoachMood } from './coach-tables';
import { MAX_PROG } from './state';
import { cleanSongSections, cleanSongTitle, songRestoreStructure, type SongSections, type SongStructure } from '../theory/song-model';
import { isRecord } from '../core/coerce';

export const PROJECT_FORMATS: readonly string[] = ['Vonka', 'Crivelde'];
export const PROJECT_VERSION = 14;

export interface ProjectRhythm {
  style: RhythmStyleKey;
  bass: boolean;
  drums: boolean;
  drumsDuringRests: boolean;
  volume: number;
}

/** A project ready to replace the current work: every field already cleaned. */
export interface PreparedProject {
  record: Readonly<Record<string, unknown>>;
  tonic: number;
  mode: Mode;
  seventh: boolean;
  chords: TimedEntry[];
  capo: number;
  positions: Record<string, number>;
  sections: SongSections;
  structure: SongStructure;
  title: string;
  mood: CoachMood;
  tempo: number;
  beats: number;
  rhythm: ProjectRhythm;
}

export type Prepared = { ok: true; project: PreparedProject } | { ok: false; reason: string };

/** Only a whole number counts as a capo: "2" in quotes is no capo, 15 is the last fret. */
export function projectCapo(raw: unknown): number {
  return Number.isInteger(raw) ? Math.min(12, Math.max(0, raw as number)) : 0;
}

function projectRhythm(raw: unknown): ProjectRhythm {
  const r = isRecord(raw) ? raw : {};
  const volume = r.volume;
  return {
    style: isRhythmStyle(r.style) ? r.style : 'folk',
    bass: typeof r.bass === 'boolean' ? r.bass : true,
    drums: typeof r.drums === 'boolean' ? r.drums : true,
    drumsDuringRests: r.drumsDuringRests === true,
    volume: typeof volume === 'number' && Number.isFinite(volume) ? Math.min(100, Math.max(10, volume)) : 70,
  };
}

/** The checks of the key and the entries, then the cleaned fields; the reason of the first failure. */
export function prepareProject(value: unknown): Prepared {
  if (!isRecord(value) || !PROJECT_FORMATS.includes(value.format as string) || !Array.isArray(value.chords) || value.chords.length > MAX_PROG) {
    return { ok: false, reason: 'Format incorrect' };
  }
  const { tonic, mode } = value;
  if (!Number.isInteger(tonic) || (tonic as number) < 0 || (tonic as number) > 11 || typeof mode !== 'string' || !Object.hasOwn(C.scaleSteps, mode)) {
    return { ok: false, reason: 'Tonalité invalide' };
  }
  if (!value.chords.every(k33ValidEntry)) return { ok: false, reason: 'Accord ou silence invalide' };
  const sections = cleanSongSections(value.songSections, value.beats);
  const tempo = numberOf(value.tempo);
  return {
    ok: true,
    project: {
      record: value,
      tonic: tonic as number,
      mode: mode as Mode,
      seventh: Boolean(value.seventh),
      chords: value.chords.map((entry) => k33Chord(entry, value.beats)),
      capo: projectCapo(value.capo),
      positions: cleanSelectedPositions(value.positions),
      sections,
      structure: songRestoreStructure(value, sections),
      title: cleanSongTitle(value.songTitle),
      mood: cleanMood(value.mood),
      tempo: Number.isFinite(tempo) && tempo !== 0 ? tempo : 90,
      beats: k33Beats({ beats: value.beats }, 4),
      rhythm: projectRhythm(value.rhythm),
    },
  };
}

/** Parses the text of a project file first. */
export function prepareProjectText(text: string): Prepared {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return { ok: false, reason: 'Format incorrect' };
  }
  return prepareProject(value);
}
