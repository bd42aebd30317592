// The position the user picked for each chord, one choice per capo value. Kept for the page's
// life and in project files only.
import { hookList } from '../core/hooks';
import { capo } from './capo';
import type { Chord } from './chords';
import { mod } from './pitch';
import { voicingOptions, type Position } from './voicings';

/** Views that show a chord's chosen position redraw when it changes. */
export const positionRedraw = hookList();

const NO_SHAPE: readonly null[] = Object.freeze([null, null, null, null, null, null]);
const KEY_PATTERN = /^\d{1,2}:[A-Za-z0-9]+:\d{1,2}$/;

let selectedPositions = new Map<string, number>();

/** Sounding root, quality and capo: Sol majeur without capo is "7:maj:0". */
export function shapeKey(chord: Chord): string {
  return `${mod(chord.root)}:${chord.quality}:${capo}`;
}

export function getPositionIndex(chord: Chord): number {
  const count = voicingOptions(chord).length;
  if (!count) return 0;
  return Math.min(count - 1, Math.max(0, selectedPositions.get(shapeKey(chord)) ?? 0));
}

/** Remembers `n` wrapped around the chord's positions: −1 is the last one, the count the first. */
export function setPositionIndex(chord: Chord, n: number): void {
  const count = voicingOptions(chord).length;
  if (!count) return;
  selectedPositions.set(shapeKey(chord), (((Math.trunc(n) || 0) % count) + count) % count);
}

export function currentPosition(chord: Chord): Position | null {
  return voicingOptions(chord)[getPositionIndex(chord)] ?? null;
}

export function voicing(chord: Chord): readonly (number | null)[] {
  return currentPosition(chord)?.shape ?? NO_SHAPE;
}

/** ◀ / ▶ on a chord's position. */
export function changePosition(chord: Chord, step: -1 | 1): void {
  setPositionIndex(chord, getPositionIndex(chord) + step);
  positionRedraw.run();
}

/** Project files: keys like "7:maj:0", indexes 0-3; anything else is dropped. */
export function cleanSelectedPositions(raw: unknown): Record<string, number> {
  const clean: Record<string, number> = {};
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return clean;
  for (const [key, index] of Object.entries(raw)) {
    if (KEY_PATTERN.test(key) && Number.isInteger(index) && index >= 0 && index <= 3) clean[key] = index;
  }
  return clean;
}

/** For saving a project. */
export function selectedPositionsRecord(): Record<string, number> {
  return Object.fromEntries(selectedPositions);
}

/** Loading a project replaces the whole memory. */
export function setSelectedPositions(raw: unknown): void {
  selectedPositions = new Map(Object.entries(cleanSelectedPositions(raw)));
}
