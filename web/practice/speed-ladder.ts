// The speed trainer's ladder: the metronome starts at one tempo and climbs a step every few bars until
// it reaches the target. Pure: a bar number in, a tempo out.
import { clamp } from '../core/numbers';
import { TEMPO_MAX, TEMPO_MIN } from './tempo';

export interface SpeedLadder {
  start: number;
  target: number;
  /** BPM added at each step. */
  step: number;
  /** Bars played at each tempo before the next step. */
  bars: number;
}

const STEP_MAX = 40;
const BARS_MAX = 64;

const whole = (value: unknown, low: number, high: number, fallback: number): number => {
  const n = Number(value);
  return Number.isFinite(n) && n !== 0 ? clamp(Math.round(n), low, high) : fallback;
};

/** The ladder read from its fields: tempos within the metronome's bounds, a target never below the start. */
export function readLadder(start: string, target: string, step: string, bars: string): SpeedLadder {
  const from = whole(start, TEMPO_MIN, TEMPO_MAX, 80);
  return {
    start: from,
    target: Math.max(from, whole(target, TEMPO_MIN, TEMPO_MAX, from)),
    step: whole(step, 1, STEP_MAX, 5),
    bars: whole(bars, 1, BARS_MAX, 4),
  };
}

/** The tempo of bar `bar` (0 is the first bar after any count-in). */
export function ladderTempo(ladder: SpeedLadder, bar: number): number {
  return Math.min(ladder.target, ladder.start + ladder.step * Math.floor(Math.max(0, bar) / ladder.bars));
}

/** The next step seen from bar `bar`: its tempo and the bars before it, or null at the target. */
export function ladderNextStep(ladder: SpeedLadder, bar: number): { tempo: number; inBars: number } | null {
  const now = ladderTempo(ladder, bar);
  if (now >= ladder.target) return null;
  const steps = Math.floor(Math.max(0, bar) / ladder.bars) + 1;
  return { tempo: ladderTempo(ladder, steps * ladder.bars), inBars: steps * ladder.bars - Math.max(0, bar) };
}
