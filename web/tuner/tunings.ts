// The five tunings and the tuner's stored settings record.

export interface Tuning {
  label: string;
  /** Open strings as MIDI notes, lowest string first. */
  notes: readonly number[];
  /** Text of the tuner's tuning list. */
  option: string;
}

export const TUNER_TUNINGS = {
  standard: { label: 'Standard', notes: [40, 45, 50, 55, 59, 64], option: 'Standard · E A D G B E' },
  dropd: { label: 'Drop D', notes: [38, 45, 50, 55, 59, 64], option: 'Drop D · D A D G B E' },
  openg: { label: 'Open G', notes: [38, 43, 50, 55, 59, 62], option: 'Open G · D G D G B D' },
  dadgad: { label: 'DADGAD', notes: [38, 45, 50, 55, 57, 62], option: 'DADGAD · D A D G A D' },
  halfdown: {
    label: 'Un demi-ton plus bas',
    notes: [39, 44, 49, 54, 58, 63],
    option: '½ ton plus bas · E♭ A♭ D♭ G♭ B♭ E♭',
  },
} as const satisfies Record<string, Tuning>;

export type TuningKey = keyof typeof TUNER_TUNINGS;
export const TUNING_KEYS = Object.keys(TUNER_TUNINGS) as TuningKey[];

export const TUNER_MODES = ['auto', 'manual', 'chromatic'] as const;
export type TunerDetection = (typeof TUNER_MODES)[number];

export interface TunerSettings {
  tuning: TuningKey;
  mode: TunerDetection;
  a4: number;
  /** Index of the string chosen for `manual`, 0 = lowest. */
  selected: number;
}

export const TUNER_KEY = 'vonka.tuner.1.9';
export const A4_MIN = 432;
export const A4_MAX = 446;
export const STRING_COUNT = 6;

export const DEFAULT_TUNER_SETTINGS: Readonly<TunerSettings> = { tuning: 'standard', mode: 'auto', a4: 440, selected: 0 };

function isTuningKey(value: unknown): value is TuningKey {
  return typeof value === 'string' && Object.hasOwn(TUNER_TUNINGS, value);
}

function intIn(value: unknown, min: number, max: number, fallback: number): number {
  return Number.isInteger(value) && (value as number) >= min && (value as number) <= max ? (value as number) : fallback;
}

/** Field by field; anything that is not an object counts as empty. */
export function cleanTunerSettings(raw: unknown): TunerSettings {
  const r = raw !== null && typeof raw === 'object' && !Array.isArray(raw) ? (raw as Record<string, unknown>) : {};
  const d = DEFAULT_TUNER_SETTINGS;
  return {
    tuning: isTuningKey(r.tuning) ? r.tuning : d.tuning,
    mode: (TUNER_MODES as readonly unknown[]).includes(r.mode) ? (r.mode as TunerDetection) : d.mode,
    a4: intIn(r.a4, A4_MIN, A4_MAX, d.a4),
    selected: intIn(r.selected, 0, STRING_COUNT - 1, d.selected),
  };
}

export function tuningNotes(key: TuningKey): readonly number[] {
  return TUNER_TUNINGS[key].notes;
}

/** "Standard · La 440 Hz". */
export function tuningSummary(settings: TunerSettings): string {
  return `${TUNER_TUNINGS[settings.tuning].label} · La ${settings.a4} Hz`;
}

/** The number a guitarist reads: corde 1 is the highest string, corde 6 the lowest (index 0). */
export function stringNumber(index: number): number {
  return STRING_COUNT - index;
}
