// The solo generator's fixed material: scales, styles, bar contours and rhythm cells.

export type SoloScale = 'minorPent' | 'majorPent' | 'blues' | 'minor' | 'major';
export type SoloStyle = 'blues' | 'rock' | 'melodic' | 'finger' | 'country';
export type SoloLevel = 'beginner' | 'intermediate' | 'advanced';
export type FretZone = 'travel' | 'low' | 'middle' | 'high';
export type SoloArc = 'story' | 'rise' | 'dramatic';

export const TAB27_SCALES: Record<SoloScale, { label: string; steps: readonly number[] }> = {
  minorPent: { label: 'Pentatonique mineure', steps: [0, 3, 5, 7, 10] },
  majorPent: { label: 'Pentatonique majeure', steps: [0, 2, 4, 7, 9] },
  blues: { label: 'Blues', steps: [0, 3, 5, 6, 7, 10] },
  minor: { label: 'Mineure naturelle', steps: [0, 2, 3, 5, 7, 8, 10] },
  major: { label: 'Majeure', steps: [0, 2, 4, 5, 7, 9, 11] },
};

export interface StyleInfo {
  label: string;
  /** Used in the generated riff's name. */
  name: string;
  register: number;
  technique: number;
  bpm: number;
}

export const TAB28_STYLES: Record<SoloStyle, StyleInfo> = {
  blues: { label: 'Blues expressif', name: 'Blues', register: 69, technique: 0.56, bpm: 88 },
  rock: { label: 'Rock énergique', name: 'Rock', register: 71, technique: 0.40, bpm: 108 },
  melodic: { label: 'Mélodique / ballade', name: 'Mélodique', register: 72, technique: 0.24, bpm: 74 },
  finger: { label: 'Fingerstyle fluide', name: 'Fingerstyle', register: 73, technique: 0.24, bpm: 93 },
  country: { label: 'Country-rock harmonisé', name: 'Country-rock', register: 76, technique: 0.30, bpm: 102 },
};

export const TAB28_LEVELS: Record<SoloLevel, string> = {
  beginner: 'Débutant',
  intermediate: 'Intermédiaire',
  advanced: 'Avancé',
};

export const TAB30_ZONES: Record<FretZone, string> = {
  travel: 'Parcours étendu · cases 0 à 14 (conseillé)',
  low: 'Bas du manche · cases 0 à 5',
  middle: 'Milieu · cases 5 à 10',
  high: 'Aigu · cases 10 à 16',
};

export const TAB30_ARCS: Record<SoloArc, string> = {
  story: 'Naturelle · thème et réponse',
  rise: 'Montée progressive',
  dramatic: 'Dramatique · point culminant',
};

export const TAB29_CONTOURS: readonly (readonly number[])[] = [
  [0, 2, 4, 2], [0, 1, 3, 1], [0, 3, 2, 4], [0, -2, 1, -1], [0, 2, -1, 3],
  [0, -1, -3, 1], [0, 4, 2, 3], [0, -2, -1, -4], [0, 1, -2, 2],
];

export const TAB29_RHYTHMS: Record<SoloStyle, readonly (readonly number[])[]> = {
  melodic: [[2, 0.5, 0.5, 1], [1, 0.5, 0.5, 2], [1, 2, 0.5, 0.5]],
  blues: [[0.5, 1, 0.5, 2], [2, 0.5, 0.5, 1], [1, 0.5, 0.5, 2]],
  rock: [[0.5, 0.5, 1, 2], [1, 0.5, 0.5, 2], [1, 1, 1, 1]],
  finger: [[1, 0.5, 0.5, 2], [1, 1, 1, 1], [0.5, 0.5, 1, 2]],
  country: [[0.5, 0.5, 1, 2], [1, 2, 0.5, 0.5], [0.5, 1, 0.5, 2]],
};

/** French key names with sharps, as the generated riff's name writes them. */
export const TAB28_KEY_NAMES = ['Do', 'Do♯', 'Ré', 'Ré♯', 'Mi', 'Fa', 'Fa♯', 'Sol', 'Sol♯', 'La', 'La♯', 'Si'];
/** The key selector's labels: both names on black keys. */
export const TAB27_KEY_LABELS = ['Do', 'Do♯ / Ré♭', 'Ré', 'Ré♯ / Mi♭', 'Mi', 'Fa', 'Fa♯ / Sol♭', 'Sol', 'Sol♯ / La♭', 'La',
  'La♯ / Si♭', 'Si'];

export const isSoloScale = (value: unknown): value is SoloScale => typeof value === 'string' && Object.hasOwn(TAB27_SCALES, value);
export const isSoloStyle = (value: unknown): value is SoloStyle => typeof value === 'string' && Object.hasOwn(TAB28_STYLES, value);
export const isFretZone = (value: unknown): value is FretZone => typeof value === 'string' && Object.hasOwn(TAB30_ZONES, value);
export const isSoloArc = (value: unknown): value is SoloArc => typeof value === 'string' && Object.hasOwn(TAB30_ARCS, value);
