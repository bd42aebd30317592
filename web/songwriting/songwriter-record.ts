// The song record: sections with a type, a name, a repeat count, a chord grid and lyrics holding
// chord tags. Pure rules only; loaded and imported records go through `swClean` field by field.
import { k33ValidEntry } from '../theory/chords';
import { k33Chord, type TimedEntry } from '../theory/timed';
import { isRecord } from '../core/coerce';

export const SW_TYPES = {
  intro: 'Introduction',
  couplet: 'Couplet',
  refrain: 'Refrain',
  pont: 'Pont',
  solo: 'Solo',
  outro: 'Outro',
} as const;

export type SwType = keyof typeof SW_TYPES;

export const SW_MAX_SECTIONS = 32;
export const SW_MAX_CHORDS = 24;
export const SW_MAX_REPEAT = 8;
export const SW_TITLE_MAX = 100;
export const SW_AUTHOR_MAX = 80;
export const SW_NAME_MAX = 80;
export const SW_LYRICS_MAX = 6000;
export const SW_DEFAULT_TITLE = 'Ma nouvelle chanson';

export interface SwSection {
  id: number;
  type: SwType;
  title: string;
  repeat: number;
  chords: TimedEntry[];
  lyrics: string;
}

export interface SwSong {
  title: string;
  author: string;
  sections: SwSection[];
}

export function isSwType(value: unknown): value is SwType {
  return typeof value === 'string' && Object.hasOwn(SW_TYPES, value);
}

/** The label a section type shows ("Couplet"), or undefined for anything else. */
export function swTypeLabel(value: unknown): string | undefined {
  return isSwType(value) ? SW_TYPES[value] : undefined;
}

// Ids only tell sections apart during one page run; they are never read back.
let nextId = 1;

/** Valid entries only, the first 24, each as a plain {root, quality, beats} or {rest, beats}. */
export function swCleanChords(list: unknown): TimedEntry[] {
  if (!Array.isArray(list)) return [];
  return list.filter(k33ValidEntry).slice(0, SW_MAX_CHORDS).map((entry) => k33Chord(entry));
}

export function swCleanRepeat(value: unknown): number {
  const n = Math.round(Number(value));
  return Number.isFinite(n) && n >= 1 ? Math.min(SW_MAX_REPEAT, n) : 1;
}

const text = (value: unknown, max: number) => (typeof value === 'string' ? value.slice(0, max) : '');

/** A new section with a fresh id; every argument is cleaned. */
export function swCreate(type: unknown = 'couplet', chords: unknown = [], lyrics: unknown = '', repeat: unknown = 1): SwSection {
  return {
    id: nextId++,
    type: isSwType(type) ? type : 'couplet',
    title: '',
    repeat: swCleanRepeat(repeat),
    chords: swCleanChords(chords),
    lyrics: text(lyrics, SW_LYRICS_MAX),
  };
}

export function swDefaultSong(): SwSong {
  return { title: SW_DEFAULT_TITLE, author: '', sections: [swCreate('couplet')] };
}

/** A stored, imported or project song, cleaned field by field. */
export function swClean(payload: unknown): SwSong {
  if (!isRecord(payload)) return { title: SW_DEFAULT_TITLE, author: '', sections: [] };
  const raw = Array.isArray(payload.sections) ? payload.sections.slice(0, SW_MAX_SECTIONS) : [];
  const sections = raw.filter(isRecord).map((entry) => {
    const section = swCreate(entry.type, entry.chords, entry.lyrics, entry.repeat);
    section.title = text(entry.title, SW_NAME_MAX);
    return section;
  });
  return {
    title: typeof payload.title === 'string' ? payload.title.slice(0, SW_TITLE_MAX) : SW_DEFAULT_TITLE,
    author: text(payload.author, SW_AUTHOR_MAX),
    sections,
  };
}

/** The section's heading on the sheet: its name or type label, with the repeat count above 1. */
export function swSectionHeading(section: SwSection): string {
  const name = section.title || SW_TYPES[section.type];
  return section.repeat > 1 ? `${name} × ${section.repeat}` : name;
}
