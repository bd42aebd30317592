// Interval quiz: the intervals, the levels, the draw of a round and the stored score.

export const EAR22_KEY = 'vonka22.ear.v1';

export interface Ear22Interval {
  semitones: number;
  label: string;
  explain: string;
}

export const EAR22_INTERVALS: readonly Ear22Interval[] = [
  { semitones: 2, label: 'Seconde majeure', explain: '2 demi-tons' },
  { semitones: 3, label: 'Tierce mineure', explain: '3 demi-tons' },
  { semitones: 4, label: 'Tierce majeure', explain: '4 demi-tons' },
  { semitones: 5, label: 'Quarte juste', explain: '5 demi-tons' },
  { semitones: 7, label: 'Quinte juste', explain: '7 demi-tons' },
  { semitones: 12, label: 'Octave', explain: '12 demi-tons' },
];

export type Ear22Level = 'easy' | 'medium' | 'advanced';

export const EAR22_LEVELS: Readonly<Record<Ear22Level, { label: string; semitones: readonly number[] }>> = {
  easy: { label: 'Débutant · 3 intervalles', semitones: [2, 4, 7] },
  medium: { label: 'Intermédiaire · 5 intervalles', semitones: [2, 3, 4, 5, 7] },
  advanced: { label: 'Avancé · 6 intervalles', semitones: [2, 3, 4, 5, 7, 12] },
};

/** The intervals asked at `level`, in button order; an unknown level reads as `easy`. */
export function ear22Intervals(level: string): Ear22Interval[] {
  const known = Object.hasOwn(EAR22_LEVELS, level) ? (level as Ear22Level) : 'easy';
  return EAR22_LEVELS[known].semitones.map((s) => EAR22_INTERVALS.find((i) => i.semitones === s) as Ear22Interval);
}

export interface Ear22Round {
  /** First note, MIDI 48 to 59. */
  first: number;
  interval: Ear22Interval;
  answered: boolean;
}

const FIRST_LOW = 48;
const FIRST_SPAN = 12;

/** A uniform integer 0 … n − 1 from `random` (a source in [0, 1)). */
function pick(n: number, random: () => number): number {
  return Math.min(n - 1, Math.floor(random() * n));
}

/** A new round at `level`; never the previous round's interval when the level offers another. */
export function ear22Draw(level: string, previous: Ear22Round | null, random: () => number = Math.random): Ear22Round {
  const list = ear22Intervals(level);
  let index = pick(list.length, random);
  if (previous && list.length > 1 && list[index].semitones === previous.interval.semitones) {
    index = (index + 1 + pick(list.length - 1, random)) % list.length;
  }
  return { first: FIRST_LOW + pick(FIRST_SPAN, random), interval: list[index], answered: false };
}

export interface Ear22Stats {
  wins: number;
  total: number;
  streak: number;
  best: number;
}

export function ear22Zero(): Ear22Stats {
  return { wins: 0, total: 0, streak: 0, best: 0 };
}

const STAT_MAX = 1_000_000;

function count(value: unknown): number {
  return Number.isSafeInteger(value) && (value as number) >= 0 && (value as number) <= STAT_MAX ? (value as number) : 0;
}

/** Stored or imported statistics made consistent: wins ≤ total, streak ≤ wins, best ≥ streak. */
export function ear22Clean(raw: unknown): Ear22Stats {
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return ear22Zero();
  const r = raw as Record<string, unknown>;
  const total = count(r.total);
  const wins = Math.min(count(r.wins), total);
  const streak = Math.min(count(r.streak), wins);
  const best = Math.max(count(r.best), streak);
  return { wins, total, streak, best };
}

/** The statistics after one answer; counters stop at the stored limit so a reload never zeroes them. */
export function ear22Score(stats: Ear22Stats, correct: boolean): Ear22Stats {
  const up = (n: number): number => Math.min(n + 1, STAT_MAX);
  const total = up(stats.total);
  if (!correct) return { ...stats, total, streak: 0 };
  const streak = up(stats.streak);
  return { wins: up(stats.wins), total, streak, best: Math.max(stats.best, streak) };
}
