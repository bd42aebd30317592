// The interactive necks' shared state: the two stored toggles and the last clicked cell. What each
// neck shows, its owner tells (views/neck-sources.ts).
import { hookList } from '../core/hooks';
import { readRaw, registerCleaner, writeRaw } from '../core/storage';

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

export interface FretboardOpts {
  /** Highlighted pitch classes. */
  tones: readonly number[];
  /** The root among them. */
  base: number;
}

/** Other necks that follow the toggles (the live neck) redraw with the interactive ones. */
export const neckRedraw = hookList();
