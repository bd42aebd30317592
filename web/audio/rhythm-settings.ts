// The accompaniment settings, read from the controls when a playback or an export starts.
import { numberOf } from '../core/coerce';
import { byId } from '../core/dom';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { k33Beats, k33DefaultBeats } from '../theory/timed';
import { rhythmStyleKey, type RhythmStyleKey } from './rhythm-styles';

export const REST_DRUMS_PREF = 'vonka.rhythm.drumsDuringRests.v1';

export interface RhythmSettings {
  style: RhythmStyleKey;
  bass: boolean;
  drums: boolean;
  drumsDuringRests: boolean;
  volume: number;
  bpm: number;
  /** Length of entries that carry none of their own. */
  beats: number;
}

/** Only the exact value true turns the rest drums on. */
const cleanRestDrums = (raw: unknown): boolean => raw === true;
registerCleaner(REST_DRUMS_PREF, cleanRestDrums);

export function readRestDrums(): boolean {
  return readStored(REST_DRUMS_PREF, cleanRestDrums, false);
}

export function writeRestDrums(on: boolean): boolean {
  return writeStored(REST_DRUMS_PREF, on);
}

/** An empty, zero or non-numeric field reads as the default; anything else is clamped. */
function clampedNumber(raw: unknown, low: number, high: number, fallback: number): number {
  const value = numberOf(raw);
  return value ? Math.min(high, Math.max(low, value)) : fallback;
}

export interface RhythmControls {
  style?: unknown;
  bass?: boolean;
  drums?: boolean;
  drumsDuringRests?: boolean;
  volume?: unknown;
  bpm?: unknown;
  beats?: unknown;
}

export function cleanRhythmSettings(raw: RhythmControls): RhythmSettings {
  return {
    style: rhythmStyleKey(raw.style),
    bass: raw.bass ?? true,
    drums: raw.drums ?? true,
    drumsDuringRests: raw.drumsDuringRests ?? false,
    volume: clampedNumber(raw.volume, 10, 100, 70),
    bpm: clampedNumber(raw.bpm, 45, 220, 90),
    beats: k33Beats({ beats: raw.beats }, 4),
  };
}

const checked = (id: string) => byId<HTMLInputElement>(id)?.checked;

export function rhythmSettings(): RhythmSettings {
  return cleanRhythmSettings({
    style: byId<HTMLSelectElement>('rhythmStyle')?.value,
    bass: checked('rhythmBass'),
    drums: checked('rhythmDrums'),
    drumsDuringRests: checked('rhythmDrumsDuringRests') ?? readRestDrums(),
    volume: byId<HTMLInputElement>('rhythmVolume')?.value,
    bpm: byId<HTMLInputElement>('bpm')?.value,
    beats: k33DefaultBeats(),
  });
}
