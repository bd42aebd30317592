// The virtual capo: moves every fingering up the neck; what is heard never changes.
import { numberOf } from '../core/coerce';
import { capoRedraw, hookList } from '../core/hooks';
import { readRaw, registerCleaner, writeRaw } from '../core/storage';
import type { Chord } from './chords';
import { mod } from './pitch';
import { clamp } from '../core/numbers';

export const CAPO_KEY = 'vonka.capo';
export const CAPO_LAST_ACTIVE_KEY = 'vonka.capoLastActive';
export const CAPO_MAX = 12;

/** Stored as decimal text; only a whole number 0-12 is taken, anything else is no capo. */
export function cleanCapo(raw: unknown): number {
  const n = typeof raw === 'string' && /^\d+$/.test(raw.trim()) ? Number(raw) : raw;
  return Number.isInteger(n) && (n as number) >= 0 && (n as number) <= CAPO_MAX ? (n as number) : 0;
}

/** The fret the power button turns the capo back on at: 1 when never set. */
export function cleanCapoLastActive(raw: unknown): number {
  const n = Math.trunc(numberOf(raw));
  return Number.isFinite(n) && n !== 0 ? clamp(n, 1, CAPO_MAX) : 1;
}

registerCleaner(CAPO_KEY, cleanCapo);
registerCleaner(CAPO_LAST_ACTIVE_KEY, cleanCapoLastActive);

export let capo = cleanCapo(readRaw(CAPO_KEY));

export function capoLastActive(): number {
  return cleanCapoLastActive(readRaw(CAPO_LAST_ACTIVE_KEY));
}

/** The header's tab and panel refresh here, also when the value did not change. */
export const capoPanelRefresh = hookList();

/** Runs before the capo moves: the audio layer stops playback, so nothing sounds at the old positions. */
export const capoChanging = hookList();

/** The fingering's root, counted from the capo. */
export function capoRoot(chord: Chord): number {
  return mod(chord.root - capo);
}

export function capoHint(n: number): string {
  return n > 0
    ? `Capo case ${n} : les formes sont transposées. Les accords restent à leur hauteur réelle.`
    : 'Sans capodastre : les accords se jouent avec leurs formes habituelles.';
}

export function capoBootHint(n: number): string {
  return n > 0
    ? `Capodastre case ${n} : formes transposées, accords joués à leur hauteur réelle.`
    : 'Sans capodastre : positions habituelles.';
}

/** After loading a project, which carries its own capo. */
export function capoLoadHint(n: number): string {
  return n > 0
    ? `Capodastre case ${n}. Les noms d’accords restent à leur hauteur réelle.`
    : 'Sans capodastre : positions habituelles.';
}

/** Sets the capo from any input (a selector value, a step, a stored fingering); false when it could not be stored. */
export function setCapo(value: unknown): boolean {
  const reading = Math.trunc(numberOf(value));
  const n = Number.isNaN(reading) ? 0 : clamp(reading, 0, CAPO_MAX);
  if (n === capo) {
    capoPanelRefresh.run();
    return true;
  }
  capoChanging.run();
  capo = n;
  const lastSaved = n > 0 ? writeRaw(CAPO_LAST_ACTIVE_KEY, String(n)) : true;
  capoPanelRefresh.run();
  const saved = writeRaw(CAPO_KEY, String(n));
  capoRedraw.run();
  return saved && lastSaved;
}
