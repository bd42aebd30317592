// Interval quiz: the intervals, the levels, the draw of a round and the stored score.
import { isRecord } from '../core/coerce';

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

/** Right answers a missed interval still owes before it leaves the review. */
export const EAR22_REVIEW_RIGHTS = 2;
/** A missed interval is this many times likelier to be drawn than the others. */
export const EAR22_REVIEW_WEIGHT = 3;

/** Missed intervals by semitones, each with the right answers it still owes. */
export type Ear22Review = Readonly<Record<string, number>>;

/** An index of `weights` drawn in proportion to them, from `random` (a source in [0, 1)). */
function pickWeighted(weights: readonly number[], random: () => number): number {
  const total = weights.reduce((sum, w) => sum + w, 0);
  let r = random() * total;
  for (let i = 0; i < weights.length; i++) {
    if (r < weights[i]) return i;
    r -= weights[i];
  }
  return weights.length - 1;
}

/**
 * A new round at `level`, the intervals under review weighted up; never the previous round's interval
 * when the level offers another: a repeat draws again among the others, in order after it.
 */
export function ear22Draw(
  level: string,
  previous: Ear22Round | null,
  random: () => number = Math.random,
  review: Ear22Review = {},
): Ear22Round {
  const list = ear22Intervals(level);
  const weight = (interval: Ear22Interval): number => (review[interval.semitones] ? EAR22_REVIEW_WEIGHT : 1);
  let index = pickWeighted(list.map(weight), random);
  if (previous && list.length > 1 && list[index].semitones === previous.interval.semitones) {
    const others = Array.from({ length: list.length - 1 }, (_, k) => (index + 1 + k) % list.length);
    index = others[pickWeighted(others.map((i) => weight(list[i])), random)];
  }
  return { first: FIRST_LOW + pick(FIRST_SPAN, random), interval: list[index], answered: false };
}

/** The review after an answer to `asked`: a miss owes two right answers again, a right answer pays one. */
export function ear22Recall(review: Ear22Review, asked: number, correct: boolean): Ear22Review {
  const key = String(asked);
  const owed = correct ? (review[key] ?? 0) - 1 : EAR22_REVIEW_RIGHTS;
  const { [key]: _, ...rest } = review;
  return owed > 0 ? { ...rest, [key]: owed } : rest;
}

/** How many of `level`'s intervals are under review. */
export function ear22ReviewCount(review: Ear22Review, level: string): number {
  return ear22Intervals(level).filter((i) => review[i.semitones]).length;
}

export interface Ear22Stats {
  wins: number;
  total: number;
  streak: number;
  best: number;
  review: Ear22Review;
}

export function ear22Zero(): Ear22Stats {
  return { wins: 0, total: 0, streak: 0, best: 0, review: {} };
}

const STAT_MAX = 1_000_000;

function count(value: unknown): number {
  return Number.isSafeInteger(value) && (value as number) >= 0 && (value as number) <= STAT_MAX ? (value as number) : 0;
}

/** A stored review keeps only known intervals, each owing one or two right answers. */
function cleanReview(raw: unknown): Ear22Review {
  if (!isRecord(raw)) return {};
  const review: Record<string, number> = {};
  for (const interval of EAR22_INTERVALS) {
    const owed = Object.hasOwn(raw, interval.semitones) ? raw[interval.semitones] : undefined;
    if (Number.isInteger(owed) && (owed as number) >= 1 && (owed as number) <= EAR22_REVIEW_RIGHTS) review[interval.semitones] = owed as number;
  }
  return review;
}

/** Stored or imported statistics made consistent: wins ≤ total, streak ≤ wins, best ≥ streak. */
export function ear22Clean(raw: unknown): Ear22Stats {
  if (!isRecord(raw)) return ear22Zero();
  const total = count(raw.total);
  const wins = Math.min(count(raw.wins), total);
  const streak = Math.min(count(raw.streak), wins);
  const best = Math.max(count(raw.best), streak);
  return { wins, total, streak, best, review: cleanReview(raw.review) };
}

/** The statistics after one answer; counters stop at the stored limit so a reload never zeroes them. */
export function ear22Score(stats: Ear22Stats, correct: boolean): Ear22Stats {
  const up = (n: number): number => Math.min(n + 1, STAT_MAX);
  const total = up(stats.total);
  if (!correct) return { ...stats, total, streak: 0 };
  const streak = up(stats.streak);
  return { ...stats, wins: up(stats.wins), total, streak, best: Math.max(stats.best, streak) };
}
