// The mixer record: guitar source, instrument, attack, track levels and pans, and the echo.
import { numberOf } from '../core/coerce';
import { hookList } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { isAttack, isInstrument, type AttackKey, type InstrumentKey } from './instruments';

export const MIXER_KEY = 'vonka.mixer.1.8';

export interface MixerState {
  engine: 'synth' | 'samples';
  instrument: InstrumentKey;
  attack: AttackKey;
  guitar: number;
  bass: number;
  drums: number;
  guitarPan: number;
  bassPan: number;
  drumsPan: number;
  ambience: boolean;
}

const DEFAULTS: MixerState = {
  engine: 'synth',
  instrument: 'folk',
  attack: 'natural',
  guitar: 82,
  bass: 65,
  drums: 68,
  guitarPan: -8,
  bassPan: 0,
  drumsPan: 8,
  ambience: true,
};

/** The number in `value` clamped to low..high; `fallback` when it is not a finite number. */
export function mixerClamp(value: unknown, low: number, high: number, fallback: number): number {
  const n = numberOf(value);
  return Number.isFinite(n) ? Math.min(high, Math.max(low, n)) : fallback;
}

export function mixerClean(saved: unknown): MixerState {
  const r = (saved !== null && typeof saved === 'object' ? saved : {}) as Record<string, unknown>;
  const level = (k: 'guitar' | 'bass' | 'drums') => mixerClamp(r[k], 0, 100, DEFAULTS[k]);
  const pan = (k: 'guitarPan' | 'bassPan' | 'drumsPan') => mixerClamp(r[k], -100, 100, DEFAULTS[k]);
  return {
    engine: r.engine === 'samples' ? 'samples' : 'synth',
    instrument: isInstrument(r.instrument) ? r.instrument : DEFAULTS.instrument,
    attack: isAttack(r.attack) ? r.attack : DEFAULTS.attack,
    guitar: level('guitar'),
    bass: level('bass'),
    drums: level('drums'),
    guitarPan: pan('guitarPan'),
    bassPan: pan('bassPan'),
    drumsPan: pan('drumsPan'),
    ambience: typeof r.ambience === 'boolean' ? r.ambience : DEFAULTS.ambience,
  };
}

registerCleaner(MIXER_KEY, mixerClean);

/** Read by every note (instrument, attack, engine) and by every new bus (levels, pans, echo). */
export let mixerState: MixerState = { ...DEFAULTS };

/** Views showing the mixer (the Sound Studio controls) refresh after each restore. */
export const mixerRestored = hookList();

export function mixerSettings(): MixerState {
  return { ...mixerState };
}

export function mixerRestore(saved?: unknown): void {
  mixerState = mixerClean(saved);
  mixerRestored.run();
}

/** Stores the whole record; false when storage refused it. */
export function mixerSave(): boolean {
  return writeStored(MIXER_KEY, mixerState);
}

mixerState = readStored(MIXER_KEY, mixerClean, mixerState);
