// The chord-change drill on the wall clock: count-in, the chord to play each bar, and its result.
import type { DrillResult } from './practice-log';

export const DRILL_LENGTHS = [30, 60, 120] as const;
/** A drill shorter than this leaves no result. */
export const DRILL_MIN_SECONDS = 5;

export interface DrillRun {
  /** Wall-clock ms at which practice begins, after the count-in. */
  startedAt: number;
  duration: number;
  bpm: number;
  meter: number;
  success: number;
  a: number;
  b: number;
}

export function drillLength(value: unknown): number {
  const seconds = Number(value);
  return (DRILL_LENGTHS as readonly number[]).includes(seconds) ? seconds : 60;
}

export const countInMs = (enabled: boolean, meter: number, bpm: number): number => (enabled ? (meter * 60000) / bpm : 0);

export type DrillMoment =
  | { phase: 'countIn'; wait: number }
  | { phase: 'over' }
  | { phase: 'playing'; remaining: number; chord: 0 | 1 };

/** The chord changes every bar, chord A first. */
export function drillMoment(run: DrillRun, nowMs: number): DrillMoment {
  const elapsed = (nowMs - run.startedAt) / 1000;
  if (elapsed < 0) return { phase: 'countIn', wait: Math.ceil(-elapsed) };
  const remaining = run.duration - elapsed;
  if (remaining <= 0) return { phase: 'over' };
  const beat = Math.floor(elapsed / (60 / run.bpm));
  return { phase: 'playing', remaining, chord: Math.floor(beat / run.meter) % 2 === 0 ? 0 : 1 };
}

export const canMark = (run: DrillRun | null, nowMs: number): run is DrillRun => run !== null && nowMs >= run.startedAt;

/** The result to store, or null when fewer than five seconds were practised. */
export function drillResult(run: DrillRun, nowMs: number): DrillResult | null {
  const practised = Math.min(run.duration, Math.max(0, Math.floor((nowMs - run.startedAt) / 1000)));
  if (practised < DRILL_MIN_SECONDS) return null;
  return { date: new Date(nowMs).toISOString(), success: run.success, bpm: run.bpm, duration: practised };
}

export const drillHint = (chord: 0 | 1, success: number): string =>
  `Joue ${chord === 0 ? 'le premier' : 'le second'} accord · ${success} changements réussis déclarés`;
