// The lab's stored record and its cleaner: every field checked, favourites rebuilt from their shape.
import {
  isOneOf, LAB_FRETS, LAB_MODES, LAB_MOODS, LAB_SCALES, type LabMode, type LabMood, type LabScale,
} from './lab-tables';
import { isRecord } from '../core/coerce';

export type LabShape = (number | null)[];

export interface LabFavourite {
  shape: LabShape;
  capo: number;
  label: string;
  id: string;
}

export interface LabState {
  key: number;
  scale: LabScale;
  labels: 'notes' | 'degrees';
  composeKey: number;
  composeMode: LabMode;
  mood: LabMood;
  builder: LabShape;
  favorites: LabFavourite[];
}

export const LAB_MAX_FAVOURITES = 60;
const LABEL_MAX = 60;
const CAPO_MAX = 12;

export const DEFAULT_SHAPE: readonly (number | null)[] = [null, 3, 2, 0, 1, 0];

export const labDefaultState = (): LabState => ({
  key: 0, scale: 'major', labels: 'notes', composeKey: 0, composeMode: 'major', mood: 'pop',
  builder: [...DEFAULT_SHAPE], favorites: [],
});

const inRange = (value: unknown, max: number): value is number =>
  Number.isInteger(value) && (value as number) >= 0 && (value as number) <= max;

/** Exactly six entries, each null (muted) or a fret 0..15; anything else is no shape. */
export function cleanShape(value: unknown): LabShape | null {
  if (!Array.isArray(value) || value.length !== 6) return null;
  return value.every((v) => v === null || inRange(v, LAB_FRETS)) ? [...(value as LabShape)] : null;
}

/** The six entries with x for muted strings, "_" and the capo: x-3-2-0-1-0_0. */
export function favouriteId(shape: readonly (number | null)[], capo: number): string {
  return `${shape.map((v) => (v === null ? 'x' : v)).join('-')}_${capo}`;
}

/** A stored or imported favourite; its id is always rebuilt, never trusted. */
export function cleanFavourite(raw: unknown): LabFavourite | null {
  if (!isRecord(raw)) return null;
  const shape = cleanShape(raw.shape);
  if (!shape) return null;
  const capo = inRange(raw.capo, CAPO_MAX) ? raw.capo : 0;
  const label = typeof raw.label === 'string' ? raw.label.slice(0, LABEL_MAX) : '';
  return { shape, capo, label: label || 'Doigté', id: favouriteId(shape, capo) };
}

/** `labRestoreState`'s check: each field kept when valid, its default otherwise; other keys dropped. */
export function labCleanState(raw: unknown): LabState {
  const r = isRecord(raw) ? raw : {};
  const d = labDefaultState();
  return {
    key: inRange(r.key, 11) ? r.key : d.key,
    scale: isOneOf(LAB_SCALES, r.scale) ? r.scale : d.scale,
    labels: r.labels === 'degrees' ? 'degrees' : 'notes',
    composeKey: inRange(r.composeKey, 11) ? r.composeKey : d.composeKey,
    composeMode: isOneOf(LAB_MODES, r.composeMode) ? r.composeMode : d.composeMode,
    mood: isOneOf(LAB_MOODS, r.mood) ? r.mood : d.mood,
    builder: cleanShape(r.builder) ?? d.builder,
    favorites: Array.isArray(r.favorites)
      ? r.favorites.map(cleanFavourite).filter((f): f is LabFavourite => f !== null).slice(0, LAB_MAX_FAVOURITES)
      : [],
  };
}
