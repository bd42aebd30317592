// The plucked-string instrument models and attack kinds. The first columns are user-facing; the rest
// are fixed per instrument in the synthesis.

export interface InstrumentModel {
  name: string;
  damping: number;
  brightness: number;
  pick: number;
  /** Body resonance, Hz. */
  body: number;
  /** Tone filter cut-off of a synthesized note, Hz. */
  lowpass: number;
  /** Note length, s. */
  decay: number;
  pluckPosition: number;
  bodyMix: number;
  saturate: ((x: number) => number) | null;
  /** Pick-noise length, s. */
  pickNoise: number;
}

export interface AttackKind {
  name: string;
  brightness: number;
  pick: number;
  amplitude: number;
  /** Gain rise of a note, s. */
  rise: number;
}

export const VONKA_INSTRUMENTS = {
  nylon: {
    name: 'Classique nylon', damping: 0.9931, brightness: 0.38, pick: 0.13, body: 190, lowpass: 3250, decay: 1.52,
    pluckPosition: 0.22, bodyMix: 0.18, saturate: null, pickNoise: 0.006,
  },
  folk: {
    name: 'Folk acier', damping: 0.9961, brightness: 0.76, pick: 0.23, body: 215, lowpass: 7600, decay: 1.78,
    pluckPosition: 0.18, bodyMix: 0.12, saturate: null, pickNoise: 0.0038,
  },
  clean: {
    name: 'Électrique clean', damping: 0.9971, brightness: 0.63, pick: 0.17, body: 295, lowpass: 5750, decay: 1.85,
    pluckPosition: 0.14, bodyMix: 0.12, saturate: (x) => Math.tanh(1.35 * x) * 0.84, pickNoise: 0.0038,
  },
  drive: {
    name: 'Électrique saturée', damping: 0.9967, brightness: 0.69, pick: 0.24, body: 270, lowpass: 3650, decay: 1.85,
    pluckPosition: 0.14, bodyMix: 0.12, saturate: (x) => Math.tanh(3.3 * x) * 0.55, pickNoise: 0.0038,
  },
} satisfies Record<string, InstrumentModel>;

export const VONKA_ATTACKS = {
  soft: { name: 'Douce', brightness: 0.75, pick: 0.55, amplitude: 0.82, rise: 0.014 },
  natural: { name: 'Naturelle', brightness: 1, pick: 1, amplitude: 1, rise: 0.004 },
  bright: { name: 'Franche', brightness: 1.23, pick: 1.45, amplitude: 1.07, rise: 0.004 },
} satisfies Record<string, AttackKind>;

export type InstrumentKey = keyof typeof VONKA_INSTRUMENTS;
export type AttackKey = keyof typeof VONKA_ATTACKS;

export function isInstrument(key: unknown): key is InstrumentKey {
  return typeof key === 'string' && Object.hasOwn(VONKA_INSTRUMENTS, key);
}

export function isAttack(key: unknown): key is AttackKey {
  return typeof key === 'string' && Object.hasOwn(VONKA_ATTACKS, key);
}

export function instrumentModel(key: string): InstrumentModel {
  return isInstrument(key) ? VONKA_INSTRUMENTS[key] : VONKA_INSTRUMENTS.folk;
}

export function attackKind(key: string): AttackKind {
  return isAttack(key) ? VONKA_ATTACKS[key] : VONKA_ATTACKS.natural;
}
