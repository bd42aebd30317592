// The arranger project: an ordered timeline of sections, each with its chords, repeats, intensity,
// instruments and an optional solo copied from a riff. Pure rules: cleaning, lengths and texts.
import { k33ValidEntry } from '../theory/chords';
import { k33Chord, k33Display, k33Total, type TimedEntry } from '../theory/timed';
import { tab26StepClean, TAB26_MAX_STEPS, type TabStep } from '../theory/tab-model';
import { isRecord } from '../core/coerce';
import { isSwType, SW_TYPES, type SwType } from './songwriter-record';

export const ARR32_KEY = 'vonka32.arranger.v1';
export const ARR32_MAX_SECTIONS = 24;
export const ARR32_MAX_CHORDS = 24;
export const ARR32_MAX_REPEATS = 4;
export const ARR32_MAX_BARS = 128;
export const ARR32_TITLE_MAX = 90;
export const ARR32_NAME_MAX = 65;
export const ARR32_SOLO_NAME_MAX = 80;
export const ARR32_SOLO_START_MAX = 15;
export const ARR32_DEFAULT_TITLE = 'Ma nouvelle chanson';

/** The arranger's section types are the songwriter's, in the same order. */
export const ARR32_TYPES = SW_TYPES;

export type Arr32Type = SwType;

export interface Arr32Tracks {
  guitar: boolean;
  bass: boolean;
  drums: boolean;
  solo: boolean;
}

export interface Arr32Solo {
  name: string;
  steps: TabStep[];
}

export interface Arr32Section {
  type: Arr32Type;
  name: string;
  chords: TimedEntry[];
  repeats: number;
  tracks: Arr32Tracks;
  energy: number;
  solo: Arr32Solo | null;
  soloStart: number;
}

export interface Arr32Project {
  title: string;
  bpm: number;
  lead: number;
  back: number;
  sections: Arr32Section[];
}

const RANGES = {
  bpm: [40, 200, 100],
  lead: [10, 100, 85],
  back: [10, 100, 65],
  repeats: [1, ARR32_MAX_REPEATS, 1],
  energy: [40, 130, 90],
  soloStart: [0, ARR32_SOLO_START_MAX, 0],
} as const;

type RangeName = keyof typeof RANGES;


/** Numbers and numeric text read as numbers; anything else takes the default. */
export function arr32Number(raw: unknown, name: RangeName): number {
  const [low, high, fallback] = RANGES[name];
  const value = typeof raw === 'number' ? raw : typeof raw === 'string' && raw.trim() !== '' ? Number(raw) : NaN;
  return Number.isFinite(value) ? Math.min(high, Math.max(low, Math.round(value))) : fallback;
}

const text = (raw: unknown, max: number, fallback: string): string => (typeof raw === 'string' ? raw.slice(0, max) : fallback);

export function arr32CleanChords(raw: unknown): TimedEntry[] {
  if (!Array.isArray(raw)) return [];
  return raw.slice(0, ARR32_MAX_CHORDS).filter(k33ValidEntry).map((entry) => k33Chord(entry));
}

/** A riff's steps as a solo: null unless at least one step holds a note. */
export function arr32CleanSolo(raw: unknown): Arr32Solo | null {
  if (!isRecord(raw) || !Array.isArray(raw.steps) || raw.steps.length === 0) return null;
  const steps = raw.steps.slice(0, TAB26_MAX_STEPS).map(tab26StepClean);
  if (!steps.some((step) => step.notes.some((fret) => fret !== null))) return null;
  return { name: text(raw.name, ARR32_SOLO_NAME_MAX, ''), steps };
}

export function arr32CleanSection(raw: Record<string, unknown>): Arr32Section {
  const type = isSwType(raw.type) ? raw.type : 'couplet';
  const tracks = isRecord(raw.tracks) ? raw.tracks : {};
  return {
    type,
    name: text(raw.name, ARR32_NAME_MAX, ARR32_TYPES[type]),
    chords: arr32CleanChords(raw.chords),
    repeats: arr32Number(raw.repeats, 'repeats'),
    tracks: { guitar: tracks.guitar !== false, bass: tracks.bass !== false, drums: tracks.drums !== false, solo: tracks.solo === true },
    energy: arr32Number(raw.energy, 'energy'),
    solo: arr32CleanSolo(raw.solo),
    soloStart: arr32Number(raw.soloStart, 'soloStart'),
  };
}

export function arr32Clean(raw: unknown): Arr32Project {
  const project = isRecord(raw) ? raw : {};
  const sections = Array.isArray(project.sections) ? project.sections.slice(0, ARR32_MAX_SECTIONS).filter(isRecord) : [];
  return {
    title: text(project.title, ARR32_TITLE_MAX, ARR32_DEFAULT_TITLE),
    bpm: arr32Number(project.bpm, 'bpm'),
    lead: arr32Number(project.lead, 'lead'),
    back: arr32Number(project.back, 'back'),
    sections: sections.map(arr32CleanSection),
  };
}

/** A section of `type` with the default settings. */
export function arr32NewSection(type: Arr32Type, chords: readonly TimedEntry[], name: string = ARR32_TYPES[type]): Arr32Section {
  return arr32CleanSection({ type, name, chords: chords.map((entry) => k33Chord(entry)) });
}

const chord = (root: number, quality = 'maj'): TimedEntry => ({ root, quality, beats: 4 });

export function arr32Demo(): Arr32Project {
  return {
    title: ARR32_DEFAULT_TITLE,
    bpm: 100,
    lead: 85,
    back: 65,
    sections: [
      arr32NewSection('intro', [chord(9, 'min'), chord(5)]),
      arr32NewSection('couplet', [chord(9, 'min'), chord(5), chord(0), chord(7)]),
      arr32NewSection('refrain', [chord(5), chord(7), chord(9, 'min'), chord(0)]),
    ],
  };
}

/** Beats of one pass through the section. */
export function arr32SectionBeats(section: Arr32Section): number {
  return k33Total(section.chords);
}

export function arr32SectionBars(section: Arr32Section): number {
  return (arr32SectionBeats(section) * section.repeats) / 4;
}

export function arr32TotalBars(project: Arr32Project): number {
  return project.sections.reduce((sum, section) => sum + arr32SectionBars(section), 0);
}

/** Bars with a French decimal comma, at most two decimals. */
export const arr32BarsText = k33Display;

/** "0 min 24 s": the whole song at its tempo, to the second. */
export function arr32DurationText(bars: number, bpm: number): string {
  const seconds = Math.round((bars * 4 * 60) / bpm);
  return `${Math.floor(seconds / 60)} min ${String(seconds % 60).padStart(2, '0')} s`;
}

/** The bars a solo may start on: one per started bar of a pass, 1 to 16. */
export function arr32SoloStartBars(section: Arr32Section): number {
  return Math.min(ARR32_SOLO_START_MAX + 1, Math.max(1, Math.ceil(arr32SectionBeats(section) / 4)));
}

const FILE_NAME_MAX = 55;

/** The export's file name: the title without accents, in letters, digits, "_", "-" and single "_" for spaces. */
export function arr32FileName(title: string, extension = 'wav'): string {
  const safe = (title || 'Ma_chanson')
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/[^A-Za-z0-9_ -]/g, '')
    .replace(/\s+/g, '_')
    .slice(0, FILE_NAME_MAX);
  return `Vonka_3_6_${safe || 'Vonka_Arrangement'}.${extension}`;
}
