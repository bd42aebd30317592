// The strumming styles: eight marks per four-beat bar, one per half beat.

/** Silence mark (middle dot). */
export const REST_MARK = '·';

export interface RhythmStyle {
  name: string;
  /** Eight marks: D down, U up, X muted, · silence, 0-5 one string (0 = lowest played). */
  symbol: readonly string[];
  description: string;
}

const marks = (text: string): readonly string[] => text.split(' ');

export const RHYTHM = {
  folk: {
    name: 'Folk acoustique',
    symbol: marks('D · D U · U D U'),
    description: 'Aller-retour folk : bas, bas-haut, haut-bas-haut.',
  },
  pop: {
    name: 'Pop dynamique',
    symbol: marks('D · D U D · U ·'),
    description: 'Guitare pop régulière, accents sur les deuxième et quatrième temps.',
  },
  rock: {
    name: 'Rock puissant',
    symbol: marks('D · X · D D X ·'),
    description: 'Attaque plus sèche, avec coups étouffés et caisse claire.',
  },
  reggae: {
    name: 'Reggae contretemps',
    symbol: marks('· U · U · U · U'),
    description: 'Accords courts joués sur les contretemps.',
  },
  arpeggio: {
    name: 'Arpèges doux',
    symbol: marks('0 3 2 4 1 3 2 5'),
    description: 'Les six cordes sont pincées séparément, comme un arpège.',
  },
  ballad: {
    name: 'Ballade lente',
    symbol: marks('D · · U D · · U'),
    description: 'Attaques espacées pour laisser résonner les accords.',
  },
} as const satisfies Record<string, RhythmStyle>;

export type RhythmStyleKey = keyof typeof RHYTHM;

export function isRhythmStyle(key: unknown): key is RhythmStyleKey {
  return typeof key === 'string' && Object.hasOwn(RHYTHM, key);
}

/** Every player reads an unknown style as folk. */
export function rhythmStyleKey(key: unknown): RhythmStyleKey {
  return isRhythmStyle(key) ? key : 'folk';
}

export function rhythmStyle(key: unknown): RhythmStyle {
  return RHYTHM[rhythmStyleKey(key)];
}
