// Guitar Master's exercises: finger-picking patterns on a chord shape, barre chords, the dexterity run
// and the goal list. Pure data and arithmetic; frets of a shape are counted from the capo.
import { OPEN_STRING_MIDI } from '../theory/pitch';

export type MasterFinger = 'P' | 'i' | 'm' | 'a';
export type MasterPatternKey = 'classic' | 'folk' | 'alternating' | 'slow';

export const MASTER24_PATTERNS: readonly { key: MasterPatternKey; label: string; fingers: readonly MasterFinger[] }[] = [
  { key: 'classic', label: 'P · i · m · a · m · i · P · i', fingers: ['P', 'i', 'm', 'a', 'm', 'i', 'P', 'i'] },
  { key: 'folk', label: 'P · m · i · a · P · m · i · a', fingers: ['P', 'm', 'i', 'a', 'P', 'm', 'i', 'a'] },
  { key: 'alternating', label: 'P · i · P · m · P · i · P · a', fingers: ['P', 'i', 'P', 'm', 'P', 'i', 'P', 'a'] },
  { key: 'slow', label: 'P · i · m · a (lent)', fingers: ['P', 'i', 'm', 'a'] },
];

export function masterPattern(key: string): (typeof MASTER24_PATTERNS)[number] {
  return MASTER24_PATTERNS.find((pattern) => pattern.key === key) ?? MASTER24_PATTERNS[0];
}

export const MASTER24_BARRES: readonly { label: string; root: number; quality: string }[] = [
  { label: 'Fa majeur', root: 5, quality: 'maj' },
  { label: 'Si mineur', root: 11, quality: 'min' },
  { label: 'Fa♯ mineur', root: 6, quality: 'min' },
  { label: 'Si majeur', root: 11, quality: 'maj' },
  { label: 'Si♭ majeur', root: 10, quality: 'maj' },
  { label: 'Do mineur', root: 0, quality: 'min' },
];

export const MASTER24_PATHS: readonly { level: string; goals: readonly string[] }[] = [
  {
    level: 'Débutant',
    goals: ['Réaliser un arpège P–i–m–a à tempo lent', 'Terminer un parcours 1–2–3–4', 'Faire sonner un accord barré clairement'],
  },
  {
    level: 'Intermédiaire',
    goals: ['Alterner les basses en fingerpicking', 'Terminer le parcours 1–3–2–4', 'Enchaîner deux barrés sans précipitation'],
  },
  {
    level: 'Avancé',
    goals: ['Exécuter un arpège fluide à 120 BPM', 'Terminer le parcours 1–4–2–3', 'Jouer des barrés propres dans deux tonalités'],
  },
];

export const MASTER24_GOAL_COUNT = 9;

export interface PickNote {
  finger: MasterFinger;
  /** 0 = low E … 5 = high E. */
  string: number;
  midi: number;
  step: number;
}

const FINGER_STRING: Record<Exclude<MasterFinger, 'P'>, number> = { i: 3, m: 4, a: 5 };

/** The notes of one pass of `fingers` over `shape`; empty without a shape. */
export function master24PickingSequence(
  shape: readonly (number | null)[] | null,
  fingers: readonly MasterFinger[],
  alternating: boolean,
  capo: number,
): PickNote[] {
  if (!shape || shape.length !== 6) return [];
  const sounding = shape.flatMap((fret, string) => (fret === null ? [] : [string]));
  if (sounding.length === 0) return [];
  const bass = sounding.find((s) => s <= 2) ?? sounding[0];
  const floor = Math.min(bass + 1, 2);
  const altBass = sounding.find((s) => s > floor && s <= 2);
  const treble = sounding.filter((s) => s >= 3);
  let thumbs = 0;
  return fingers.map((finger, step) => {
    let string: number;
    if (finger === 'P') {
      thumbs++;
      string = alternating && thumbs % 2 === 0 && altBass !== undefined ? altBass : bass;
    } else {
      const wanted = FINGER_STRING[finger];
      // Ties go to the lower string: candidates are ascending and only a strictly nearer one wins.
      string = treble.reduce<number | null>(
        (best, s) => (best === null || Math.abs(s - wanted) < Math.abs(best - wanted) ? s : best),
        null,
      ) ?? bass;
    }
    return { finger, string, midi: OPEN_STRING_MIDI[string] + (shape[string] ?? 0) + capo, step };
  });
}

export const MASTER24_DEX_LEVELS: readonly { key: string; label: string }[] = [
  { key: '1234', label: 'Débutant · 1–2–3–4' },
  { key: '1324', label: 'Intermédiaire · 1–3–2–4' },
  { key: '1423', label: 'Avancé · 1–4–2–3' },
];

export const MASTER24_DEX_NOTES = 24;
const DEX_DEFAULT_FRET = 5;
const DEX_TOP_FRET = 18;

/** The start fret entered, kept above the capo and at most 18. */
export function master24DexStart(entered: string, capo: number): number {
  const value = entered.trim() === '' ? DEX_DEFAULT_FRET : Number(entered);
  const whole = Number.isFinite(value) ? Math.round(value) : DEX_DEFAULT_FRET;
  return Math.min(DEX_TOP_FRET, Math.max(capo + 1, whole));
}

export interface DexNote {
  string: number;
  fret: number;
  finger: number;
  midi: number;
}

/** Each string from low E up, the level's fingers in order on each. */
export function master24DexNotes(levelKey: string, start: number): DexNote[] {
  const fingers = [...levelKey].map(Number);
  return OPEN_STRING_MIDI.flatMap((open, string) =>
    fingers.map((finger) => ({ string, finger, fret: start + finger - 1, midi: open + start + finger - 1 })),
  );
}
