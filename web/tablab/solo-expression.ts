// The solo's expression settings (arc, intensity, vibrato, the mix's duck and preset, neck zone), kept across visits.
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { isFretZone, isSoloArc, type FretZone, type SoloArc } from './solo-tables';
import { isMixPreset, type MixPreset } from './tab-mix';

export const TAB30_EMOTION_KEY = 'vonka30.emotion.v1';

export interface ExpressionSettings {
  arc: SoloArc;
  emotion: number;
  vibrato: number;
  duck: number;
  preset: MixPreset;
  position: FretZone;
}

const level = (raw: unknown, high: number, fallback: number): number =>
  typeof raw === 'number' && Number.isFinite(raw) ? Math.min(high, Math.max(0, Math.round(raw))) : fallback;

export function tab30CleanSettings(raw: unknown): ExpressionSettings {
  const record = typeof raw === 'object' && raw !== null ? (raw as Record<string, unknown>) : {};
  return {
    arc: isSoloArc(record.arc) ? record.arc : 'story',
    emotion: level(record.emotion, 100, 65),
    vibrato: level(record.vibrato, 100, 54),
    duck: level(record.duck, 60, 25),
    preset: isMixPreset(record.preset) ? record.preset : 'balance',
    position: isFretZone(record.position) ? record.position : 'travel',
  };
}

registerCleaner(TAB30_EMOTION_KEY, tab30CleanSettings);

let current: ExpressionSettings = tab30CleanSettings(null);

/** Restores the stored record (at setup). */
export function tab30Init(): ExpressionSettings {
  current = readStored(TAB30_EMOTION_KEY, tab30CleanSettings, tab30CleanSettings(null));
  return current;
}

export function tab30Settings(): ExpressionSettings {
  return current;
}

/** Keeps the new values; a refused write is ignored (the values still apply until the page closes). */
export function tab30Save(next: ExpressionSettings): void {
  current = tab30CleanSettings(next);
  writeStored(TAB30_EMOTION_KEY, current);
}
