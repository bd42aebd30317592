// The tab player's playback preferences: accompaniment on or off, its chord source, parts and levels.
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { isRecord } from '../core/coerce';

export const TAB29_PLAYBACK_KEY = 'vonka29.solo.playback.v1';

export type ChordSource = 'composer' | 'solo';

export interface PlaybackPrefs {
  backing: boolean;
  source: ChordSource;
  guitar: boolean;
  bass: boolean;
  drums: boolean;
  level: number;
  solo: number;
}

function level(raw: unknown, low: number, high: number, fallback: number): number {
  return typeof raw === 'number' && Number.isFinite(raw) ? Math.round(Math.min(high, Math.max(low, raw))) : fallback;
}

export function tab29CleanPrefs(raw: unknown): PlaybackPrefs {
  const prefs = isRecord(raw) ? raw : {};
  return {
    backing: prefs.backing === true,
    source: prefs.source === 'composer' ? 'composer' : 'solo',
    guitar: prefs.guitar !== false,
    bass: prefs.bass !== false,
    drums: prefs.drums !== false,
    level: level(prefs.level, 0, 100, 55),
    solo: level(prefs.solo, 10, 100, 88),
  };
}

registerCleaner(TAB29_PLAYBACK_KEY, tab29CleanPrefs);

export function tab29ReadPrefs(): PlaybackPrefs {
  return readStored(TAB29_PLAYBACK_KEY, tab29CleanPrefs, tab29CleanPrefs(null));
}

/** A refused write is ignored: the preferences stay in use for this visit. */
export function tab29WritePrefs(prefs: PlaybackPrefs): void {
  writeStored(TAB29_PLAYBACK_KEY, prefs);
}
