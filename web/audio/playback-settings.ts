// The composer's playback settings: tempo, default length, rhythm style, parts and volume. The composer's controls and
// project loads write them here and the controls show them from here; the transport, the exports and
// the other players read them here, never from another feature's inputs.
import { numberOf } from '../core/coerce';
import { hookList } from '../core/hooks';
import { k33Beats } from '../theory/timed';
import { rhythmStyleKey, type RhythmStyleKey } from './rhythm-styles';

export const TEMPO_MIN = 45;
export const TEMPO_MAX = 220;
export const TEMPO_DEFAULT = 90;
export const VOLUME_MIN = 10;
export const VOLUME_MAX = 100;
export const VOLUME_DEFAULT = 70;

export interface PlaybackSettings {
  /** The tempo as typed, clamped only when played (project files keep it so); 0 when not a number. */
  tempo: number;
  style: RhythmStyleKey;
  bass: boolean;
  drums: boolean;
  drumsDuringRests: boolean;
  /** Percent, 10 to 100. */
  volume: number;
  /** The length of new entries, one of the allowed lengths; the accompaniment reads it too. */
  beats: number;
}

export type PlaybackPatch = { [K in keyof PlaybackSettings]?: unknown };

const DEFAULTS: PlaybackSettings = {
  tempo: TEMPO_DEFAULT, style: 'folk', bass: true, drums: true, drumsDuringRests: false, volume: VOLUME_DEFAULT, beats: 4,
};

/** An empty, zero or non-numeric value reads as the default; anything else is clamped. */
export function clampedSetting(raw: unknown, low: number, high: number, fallback: number): number {
  const value = numberOf(raw);
  return value ? Math.min(high, Math.max(low, value)) : fallback;
}

const flag = (raw: unknown, fallback: boolean): boolean => (typeof raw === 'boolean' ? raw : fallback);

/** `base` with the patch's valid fields; an invalid field keeps nothing of the patch (the default, or 0 for the tempo). */
export function cleanPlaybackSettings(patch: PlaybackPatch, base: PlaybackSettings = DEFAULTS): PlaybackSettings {
  const has = (key: keyof PlaybackSettings) => Object.hasOwn(patch, key);
  const tempo = numberOf(patch.tempo);
  return {
    tempo: has('tempo') ? (Number.isFinite(tempo) ? tempo : 0) : base.tempo,
    style: has('style') ? rhythmStyleKey(patch.style) : base.style,
    bass: has('bass') ? flag(patch.bass, DEFAULTS.bass) : base.bass,
    drums: has('drums') ? flag(patch.drums, DEFAULTS.drums) : base.drums,
    drumsDuringRests: has('drumsDuringRests') ? patch.drumsDuringRests === true : base.drumsDuringRests,
    volume: has('volume') ? clampedSetting(patch.volume, VOLUME_MIN, VOLUME_MAX, VOLUME_DEFAULT) : base.volume,
    beats: has('beats') ? k33Beats({ beats: patch.beats }, DEFAULTS.beats) : base.beats,
  };
}

let current: PlaybackSettings = { ...DEFAULTS };

/** Hears every change, with the new settings; the controls redraw from it. */
export const playbackChanged = hookList<[PlaybackSettings]>();

export function playbackSettings(): PlaybackSettings {
  return { ...current };
}

/** The composer's default length for new entries. */
export function k33DefaultBeats(): number {
  return current.beats;
}

/** Applies the valid fields of `patch`; subscribers hear of it only when something changed. */
export function setPlaybackSettings(patch: PlaybackPatch): void {
  const next = cleanPlaybackSettings(patch, current);
  if ((Object.keys(next) as (keyof PlaybackSettings)[]).every((key) => next[key] === current[key])) return;
  current = next;
  playbackChanged.run({ ...next });
}
