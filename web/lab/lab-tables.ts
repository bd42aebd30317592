// The Guitar Lab's fixed tables: open strings, scales, moods and tabs.

export const LAB_KEY = 'vonka.guitarlab.2.0';

/** Open strings as MIDI notes, low Mi first (index 0); the lab's neck, builder and the scale run read them. */
export const LAB_STRINGS: readonly number[] = [40, 45, 50, 55, 59, 64];
/** Frets shown on the lab's neck and offered by the builder. */
export const LAB_FRETS = 15;

export type LabScale = 'major' | 'minor' | 'pmajor' | 'pminor' | 'blues' | 'dorian' | 'mixolydian';

export const LAB_SCALES: Readonly<Record<LabScale, { label: string; steps: readonly number[] }>> = {
  major: { label: 'Majeure', steps: [0, 2, 4, 5, 7, 9, 11] },
  minor: { label: 'Mineure naturelle', steps: [0, 2, 3, 5, 7, 8, 10] },
  pmajor: { label: 'Pentatonique majeure', steps: [0, 2, 4, 7, 9] },
  pminor: { label: 'Pentatonique mineure', steps: [0, 3, 5, 7, 10] },
  blues: { label: 'Blues', steps: [0, 3, 5, 6, 7, 10] },
  dorian: { label: 'Dorien', steps: [0, 2, 3, 5, 7, 9, 10] },
  mixolydian: { label: 'Mixolydien', steps: [0, 2, 4, 5, 7, 9, 10] },
};

export type LabMode = 'major' | 'minor';
export type LabMood = 'pop' | 'emotive' | 'folk' | 'drive' | 'turn';

export interface MoodEntry {
  label: string;
  /** Degree indexes (0 = I) of the major and of the natural minor key. */
  major: readonly number[];
  minor: readonly number[];
  explanation: string;
}

export const LAB_MOODS: Readonly<Record<LabMood, MoodEntry>> = {
  pop: {
    label: 'Pop lumineuse', major: [0, 4, 5, 3], minor: [0, 5, 2, 6],
    explanation: 'Une progression cyclique facile à mémoriser, avec un retour naturel vers l’accord de départ.',
  },
  emotive: {
    label: 'Émotive', major: [5, 3, 0, 4], minor: [0, 5, 3, 4],
    explanation: 'Partir d’un accord mineur donne une couleur plus sensible et laisse de la place à la mélodie.',
  },
  folk: {
    label: 'Folk apaisée', major: [0, 3, 0, 4], minor: [0, 3, 5, 0],
    explanation: 'Les accords voisins créent une base douce pour accompagner la voix.',
  },
  drive: {
    label: 'Dynamique', major: [0, 4, 3, 4], minor: [0, 6, 5, 6],
    explanation: 'L’alternance avec les accords de tension soutient les couplets ou refrains énergiques.',
  },
  turn: {
    label: 'Retour à la tonique', major: [0, 3, 4, 0], minor: [0, 3, 4, 0],
    explanation: 'Une cadence qui revient vers la tonique et procure une sensation de résolution.',
  },
};

export const LAB_MODES: Readonly<Record<LabMode, string>> = { major: 'Majeur', minor: 'Mineur' };

export const LAB_TABS = ['neck', 'chord', 'compose', 'practice', 'library'] as const;
export type LabTab = (typeof LAB_TABS)[number];

export const isOneOf = <T extends string>(table: Readonly<Record<T, unknown>>, value: unknown): value is T =>
  typeof value === 'string' && Object.hasOwn(table, value);
