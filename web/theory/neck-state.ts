// The interactive necks' shared state: the two stored toggles, the last clicked cell, and what each
// neck shows (its owner tells: the composer its focused chord, the lesson its chord or scale).
import { hookList } from '../core/hooks';
import { readRaw, registerCleaner, writeRaw } from '../core/storage';
import type { Chord } from './chords';

export const LEFT_HANDED_KEY = 'vonka484.leftHanded';
export const SHOW_ALL_KEY = 'vonka484.showAll';

/** Off unless "1" was stored. */
export const cleanLeftHanded = (raw: unknown): boolean => raw === '1';
/** On unless "0" was stored. */
export const cleanShowAll = (raw: unknown): boolean => raw !== '0';

registerCleaner(LEFT_HANDED_KEY, cleanLeftHanded);
registerCleaner(SHOW_ALL_KEY, cleanShowAll);

export let k484LeftHanded = cleanLeftHanded(readRaw(LEFT_HANDED_KEY));
export let k484ShowAll = cleanShowAll(readRaw(SHOW_ALL_KEY));

export interface SelectedNote {
  string: number;
  fret: number;
  midi: number;
}

/** The last clicked cell; kept across redraws, never stored. */
export let k484SelectedNote: SelectedNote | null = null;

export function setSelectedNote(note: SelectedNote | null): void {
  k484SelectedNote = note;
}

/** A failed write keeps the toggle for this visit only; there is nothing else to tell. */
export function setLeftHanded(on: boolean): void {
  k484LeftHanded = on;
  writeRaw(LEFT_HANDED_KEY, on ? '1' : '0');
}

export function setShowAll(on: boolean): void {
  k484ShowAll = on;
  writeRaw(SHOW_ALL_KEY, on ? '1' : '0');
}

export const NECK_TARGETS = ['fretboard', 'learnFretboard', 'learnScaleFretboard'] as const;
export type NeckTarget = (typeof NECK_TARGETS)[number];

/** Each neck's information line. */
export const NECK_INFO: Record<NeckTarget, string> = {
  fretboard: 'fretInfo',
  learnFretboard: 'learnFretInfo',
  learnScaleFretboard: 'learnScaleFretInfo',
};

export interface FretboardOpts {
  /** Highlighted pitch classes. */
  tones: readonly number[];
  /** The root among them. */
  base: number;
}

/** How a neck's owner describes it; every part is optional. */
export interface NeckSource {
  /** The chord shown, or null for the key's scale. */
  chord?: () => Chord | null;
  /** Notes to highlight instead of the chord's or the scale's (a lesson's scale). */
  opts?: () => FretboardOpts | undefined;
  /** False while the neck is out of sight (a closed lesson topic): the common redraw skips it. */
  shown?: () => boolean;
}

const sources = new Map<NeckTarget, NeckSource>();

export function registerNeck(target: NeckTarget, source: NeckSource): void {
  sources.set(target, source);
}

export function neckSource(target: NeckTarget): NeckSource {
  return sources.get(target) ?? {};
}

export function k484ChordForTarget(target: NeckTarget): Chord | null {
  return neckSource(target).chord?.() ?? null;
}

/** Other necks that follow the toggles (the live neck) redraw with the interactive ones. */
export const neckRedraw = hookList();
