// Mix presets: one choice sets both levels, how far the rhythm guitar yields to the solo, and the parts.
import type { PlaybackPrefs } from './tab-player-prefs';

export interface MixPresetValues {
  label: string;
  solo: number;
  level: number;
  duck: number;
  guitar: boolean;
  bass: boolean;
  drums: boolean;
}

export const TAB30_PRESETS = {
  balance: { label: 'Équilibré', solo: 82, level: 57, duck: 16, guitar: true, bass: true, drums: true },
  lead: { label: 'Solo en avant', solo: 94, level: 44, duck: 35, guitar: true, bass: true, drums: true },
  ballad: { label: 'Ballade douce', solo: 85, level: 46, duck: 27, guitar: true, bass: true, drums: false },
  rock: { label: 'Rock puissant', solo: 93, level: 64, duck: 24, guitar: true, bass: true, drums: true },
} as const satisfies Record<string, MixPresetValues>;

export type MixPreset = keyof typeof TAB30_PRESETS;

export function isMixPreset(value: unknown): value is MixPreset {
  return typeof value === 'string' && Object.hasOwn(TAB30_PRESETS, value);
}

/** The preferences with the preset's levels and parts; the accompaniment switch and chord source stay. */
export function tab30PresetPrefs(prefs: PlaybackPrefs, preset: MixPreset): PlaybackPrefs {
  const { solo, level, guitar, bass, drums } = TAB30_PRESETS[preset];
  return { ...prefs, solo, level, guitar, bass, drums };
}

export function tab30MixHint(duck: number): string {
  return duck > 0
    ? 'Le volume des accords baisse légèrement quand le solo joue ; basse et batterie restent audibles.'
    : 'Aucune réduction automatique de l’accompagnement.';
}
