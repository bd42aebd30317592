// The song structure: ten sections, the active verses and the plan of passages. Pure rules, no page.
import { k33ValidEntry } from './chords';
import { k33Chord, type TimedEntry } from './timed';
import { numberOf } from '../core/coerce';

export const SONG_MAX_VERSES = 8;
export const SONG_MAX_ENTRIES = 24;
export const SONG_MAX_PASSAGES = 24;
export const SONG_TITLE_MAX = 90;
export const SONG_DEFAULT_TITLE = 'Ma nouvelle chanson';

export const SONG_KEYS = [
  'couplet',
  'couplet2',
  'couplet3',
  'couplet4',
  'couplet5',
  'couplet6',
  'couplet7',
  'couplet8',
  'refrain',
  'pont',
] as const;
export type SongKey = (typeof SONG_KEYS)[number];
export type SongType = 'couplet' | 'refrain' | 'pont';
export type SongSections = Record<SongKey, TimedEntry[]>;

export const SONG_DEFAULT_PLAN: readonly SongKey[] = ['couplet', 'refrain', 'couplet2', 'pont'];

export function isSongKey(value: unknown): value is SongKey {
  return typeof value === 'string' && (SONG_KEYS as readonly string[]).includes(value);
}

/** 1 for `couplet`, N for coupletN, 0 for the chorus and the bridge. */
export function songVerseNumber(key: SongKey): number {
  if (key === 'couplet') return 1;
  return key.startsWith('couplet') ? Number(key.slice(7)) : 0;
}

export function songType(key: SongKey): SongType {
  return songVerseNumber(key) > 0 ? 'couplet' : (key as SongType);
}

export const SONG_LABELS: Record<SongKey, string> = Object.fromEntries(
  SONG_KEYS.map((key) => [key, songVerseNumber(key) ? `Couplet ${songVerseNumber(key)}` : key === 'refrain' ? 'Refrain' : 'Pont']),
) as Record<SongKey, string>;

/** Degree indices into the key's diatonic chords, by mode and section type. */
export const SONG_TEMPLATES: Record<'major' | 'minor' | 'harmonic', Record<SongType, number[]>> = {
  major: { couplet: [0, 5, 3, 4], refrain: [0, 4, 5, 3], pont: [1, 4, 2, 5] },
  minor: { couplet: [0, 5, 2, 6], refrain: [5, 6, 0, 2], pont: [3, 5, 4, 0] },
  harmonic: { couplet: [0, 5, 3, 4], refrain: [0, 3, 4, 0], pont: [1, 4, 0, 0] },
};

export function songTemplate(mode: string, key: SongKey): number[] {
  const table = Object.hasOwn(SONG_TEMPLATES, mode) ? SONG_TEMPLATES[mode as keyof typeof SONG_TEMPLATES] : SONG_TEMPLATES.major;
  return table[songType(key)];
}

/** Verses up to the count, then the chorus and the bridge. */
export function activeSongKeys(verseCount: number): SongKey[] {
  return SONG_KEYS.filter((key) => songVerseNumber(key) === 0 || songVerseNumber(key) <= verseCount);
}

export function emptySongSections(): SongSections {
  return Object.fromEntries(SONG_KEYS.map((key) => [key, []])) as unknown as SongSections;
}

/** A full section map from any stored value: valid entries only, the first 24 of each list. */
export function cleanSongSections(payload: unknown, legacyBeats: unknown = 4): SongSections {
  const sections = emptySongSections();
  if (typeof payload !== 'object' || payload === null || Array.isArray(payload)) return sections;
  for (const key of SONG_KEYS) {
    if (!Object.hasOwn(payload, key)) continue;
    const list = (payload as Record<string, unknown>)[key];
    if (!Array.isArray(list)) continue;
    sections[key] = list.slice(0, SONG_MAX_ENTRIES).filter(k33ValidEntry).map((entry) => k33Chord(entry, legacyBeats));
  }
  return sections;
}

/** Verse 2 plays verse 1 while it has no entries of its own. */
export function songBorrows(sections: SongSections, key: SongKey): boolean {
  return key === 'couplet2' && sections.couplet2.length === 0 && sections.couplet.length > 0;
}

export function songEffectiveChords(sections: SongSections, key: SongKey): TimedEntry[] {
  return key === 'couplet2' && sections.couplet2.length === 0 ? sections.couplet : sections[key];
}

export interface SongStructure {
  verseCount: number;
  plan: SongKey[];
}

const clampVerses = (n: number) => Math.min(SONG_MAX_VERSES, Math.max(2, n));

/** Verse count and plan from a project record; older files (before 14) never repeated a section on purpose. */
export function songRestoreStructure(record: Record<string, unknown>, sections: SongSections): SongStructure {
  const rawPlan = Array.isArray(record.songPlan) ? record.songPlan : null;
  let highest = 2;
  for (const key of rawPlan ?? []) if (isSongKey(key)) highest = Math.max(highest, songVerseNumber(key));
  for (const key of SONG_KEYS) if (sections[key].length) highest = Math.max(highest, songVerseNumber(key));
  const verseCount = clampVerses(Number.isInteger(record.songVerseCount) ? (record.songVerseCount as number) : highest);
  if (!rawPlan) return { verseCount, plan: [...SONG_DEFAULT_PLAN] };
  const active = activeSongKeys(verseCount);
  let plan = rawPlan.filter((key): key is SongKey => isSongKey(key) && active.includes(key)).slice(0, SONG_MAX_PASSAGES);
  const version = numberOf(record.version);
  if (Number.isFinite(version) && version < 14) plan = plan.filter((key, i) => plan.indexOf(key) === i);
  return { verseCount, plan };
}

/** One queue item per effective entry of each passage; a repeated section stays a distinct passage. */
export interface SongQueueItem {
  section: SongKey;
  passage: number;
  within: number;
  chord: TimedEntry;
  beats: number;
}

export function songQueue(sections: SongSections, plan: readonly SongKey[]): SongQueueItem[] {
  return plan.flatMap((section, passage) =>
    songEffectiveChords(sections, section).map((entry, within) => {
      const chord = k33Chord(entry);
      return { section, passage, within, chord, beats: chord.beats };
    }),
  );
}

/** Adds a verse: before the first bridge of the plan (or at its end) while the plan has room. */
export function songWithNewVerse(structure: SongStructure): { structure: SongStructure; added: SongKey } | null {
  if (structure.verseCount >= SONG_MAX_VERSES) return null;
  const verseCount = structure.verseCount + 1;
  const added = SONG_KEYS[verseCount - 1];
  const plan = [...structure.plan];
  if (plan.length < SONG_MAX_PASSAGES) {
    const bridge = plan.indexOf('pont');
    plan.splice(bridge < 0 ? plan.length : bridge, 0, added);
  }
  return { structure: { verseCount, plan }, added };
}

/** Swaps a passage with its neighbour; the same plan when the move leaves the list. */
export function songPlanMoved(plan: readonly SongKey[], index: number, step: -1 | 1): SongKey[] {
  const next = [...plan];
  const other = index + step;
  if (index < 0 || index >= plan.length || other < 0 || other >= plan.length) return next;
  [next[index], next[other]] = [next[other], next[index]];
  return next;
}

/** The title as saved: at most 90 characters of text, else the default. */
export function cleanSongTitle(raw: unknown): string {
  return typeof raw === 'string' ? raw.slice(0, SONG_TITLE_MAX) : SONG_DEFAULT_TITLE;
}
