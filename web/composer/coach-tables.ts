// The harmony coach's fixed tables: what each degree does, where it likes to go, and the moods.
import type { Mode } from '../core/config';

export type CoachRole = 'tonique' | 'préparation' | 'prolongement' | 'dominante' | 'dominante douce' | 'couleur';

/** Function of degrees 0 to 6, by mode. */
export const FUNCTION_BY_MODE: Record<Mode, readonly CoachRole[]> = {
  major: ['tonique', 'préparation', 'prolongement', 'préparation', 'dominante', 'prolongement', 'dominante'],
  minor: ['tonique', 'préparation', 'prolongement', 'préparation', 'dominante douce', 'préparation', 'dominante douce'],
  harmonic: ['tonique', 'préparation', 'couleur', 'préparation', 'dominante', 'préparation', 'dominante'],
};

/** Read after "Cet accord ". */
export const DEGREES_INFO: Record<CoachRole, string> = {
  tonique: 'donne une impression de stabilité et de repos',
  préparation: 'ouvre le mouvement harmonique avant une éventuelle dominante',
  dominante: 'crée une attente qui peut se résoudre vers la tonique',
  'dominante douce': 'crée une attente moins marquée que la dominante majeure',
  prolongement: 'change la couleur tout en restant proche du centre tonal',
  couleur: 'apporte une nuance particulière au paysage harmonique',
};

/** Triad base of a quality, so a seventh chord still counts as its diatonic degree. */
export const CHORD_BASE: Readonly<Record<string, string>> = {
  maj: 'maj',
  '7': 'maj',
  maj7: 'maj',
  min: 'min',
  m7: 'min',
  mMaj7: 'min',
  dim: 'dim',
  m7b5: 'dim',
  dim7: 'dim',
  aug: 'aug',
  aug7: 'aug',
  augMaj7: 'aug',
};

export const chordBase = (quality: string): string => CHORD_BASE[quality] ?? quality;

/** Preferred next degrees after each degree, rank 0 first. */
export const TRANSITIONS: readonly (readonly number[])[] = [
  [3, 4, 5, 1],
  [4, 6, 0, 3],
  [5, 3, 4, 0],
  [4, 0, 1, 5],
  [0, 5, 3, 1],
  [1, 3, 4, 0],
  [0, 4, 2, 5],
];

export const COACH_MOODS = {
  balanced: { label: 'Naturelle', degrees: [0, 3, 4, 5] },
  bright: { label: 'Lumineuse', degrees: [0, 3, 4, 2] },
  soft: { label: 'Douce / mélancolique', degrees: [5, 3, 2, 0] },
  tense: { label: 'Plus de tension', degrees: [4, 6, 1, 3] },
  resolve: { label: 'Revenir à la maison', degrees: [0, 3, 5, 4] },
} as const satisfies Record<string, { label: string; degrees: readonly number[] }>;

export type CoachMood = keyof typeof COACH_MOODS;

/** An empty or unknown mood is the balanced one. */
export function cleanMood(value: unknown): CoachMood {
  return typeof value === 'string' && Object.hasOwn(COACH_MOODS, value) ? (value as CoachMood) : 'balanced';
}
