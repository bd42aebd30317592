// The notation setting: French names, letter names, or both.
import { notationRedraw } from '../core/hooks';
import { readRaw, registerCleaner, writeRaw } from '../core/storage';

export type Notation = 'fr' | 'en' | 'both';

export const NOTATION_KEY = 'vonka482.notation';
const DEFAULT_NOTATION: Notation = 'both';

export function isNotation(value: unknown): value is Notation {
  return value === 'fr' || value === 'en' || value === 'both';
}

export function cleanNotation(raw: unknown): Notation {
  return isNotation(raw) ? raw : DEFAULT_NOTATION;
}

registerCleaner(NOTATION_KEY, cleanNotation);

// Stored as bare text ("fr"); readRaw never throws, so a broken storage keeps the default.
export let k482Notation: Notation = cleanNotation(readRaw(NOTATION_KEY));

/** Switches the notation, redraws every view that shows names; false when the choice could not be stored. */
export function setNotation(value: Notation): boolean {
  k482Notation = cleanNotation(value);
  const saved = writeRaw(NOTATION_KEY, k482Notation);
  notationRedraw.run();
  return saved;
}
