// The accompaniment settings, read from the playback settings when a playback or an export starts.
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { k33Beats } from '../theory/timed';
import {
  clampedSetting, playbackSettings, TEMPO_DEFAULT, TEMPO_MAX, TEMPO_MIN, VOLUME_DEFAULT, VOLUME_MAX, VOLUME_MIN,
} from './playback-settings';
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
    volume: clampedSetting(raw.volume, VOLUME_MIN, VOLUME_MAX, VOLUME_DEFAULT),
    bpm: clampedSetting(raw.bpm, TEMPO_MIN, TEMPO_MAX, TEMPO_DEFAULT),
    beats: k33Beats({ beats: raw.beats }, 4),
  };
}

/** The settings a playback or an export starts with. */
export function rhythmSettings(): RhythmSettings {
  const { tempo, ...rest } = playbackSettings();
  return cleanRhythmSettings({ ...rest, bpm: tempo });
}
