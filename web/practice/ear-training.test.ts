import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { ear22Clean, ear22Draw, ear22Intervals, ear22Score, ear22Zero, type Ear22Round } from './ear-training';

/** A source that hands out `values` in turn. */
function seq(...values: number[]): () => number {
  let i = 0;
  return () => values[i++ % values.length];
}

describe('ear22Intervals', () => {
  it.each([
    ['easy', [2, 4, 7]],
    ['medium', [2, 3, 4, 5, 7]],
    ['advanced', [2, 3, 4, 5, 7, 12]],
    ['expert', [2, 4, 7]],
    ['toString', [2, 4, 7]],
  ])('%s asks %j', (level, semitones) => {
    expect(ear22Intervals(level).map((i) => i.semitones)).toEqual(semitones);
  });
});

describe('ear22Draw', () => {
  const round = (semitones: number): Ear22Round => ({
    first: 50,
    interval: ear22Intervals('advanced').find((i) => i.semitones === semitones)!,
    answered: true,
  });

  it.each([
    // level, previous interval, random values, expected interval, expected first note
    ['easy', null, [0, 0], 2, 48],
    ['easy', null, [0.999, 0.999], 7, 59],
    ['medium', null, [0.5, 0.5], 4, 54],
    // a repeat moves to (index + 1 + r) modulo the length
    ['easy', 2, [0, 0, 0.2], 4, 50],
    ['easy', 2, [0, 0.99, 0.2], 7, 50],
    ['easy', 7, [0.9, 0.99, 0.2], 4, 50],
    ['advanced', 12, [0.99, 0, 0], 2, 48],
  ] as const)('%s after %s with %j gives %i from MIDI %i', (level, previous, values, semitones, first) => {
    const next = ear22Draw(level, previous === null ? null : round(previous), seq(...values));
    expect(next).toMatchObject({ first, answered: false });
    expect(next.interval.semitones).toBe(semitones);
  });

  it('never repeats the previous interval on easy, never asks the octave below advanced, stays within MIDI 48 to 71', () => {
    fc.assert(
      fc.property(fc.constantFrom('easy', 'medium', 'advanced'), fc.array(fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true }), { minLength: 3, maxLength: 3 }), (level, values) => {
        let last: Ear22Round | null = null;
        for (let i = 0; i < 4; i++) {
          const next: Ear22Round = ear22Draw(level, last, seq(...values.map((v) => (v + i * 0.37) % 1)));
          if (last) expect(next.interval.semitones).not.toBe(last.interval.semitones);
          if (level !== 'advanced') expect(next.interval.semitones).not.toBe(12);
          expect(next.first).toBeGreaterThanOrEqual(48);
          expect(next.first + next.interval.semitones).toBeLessThanOrEqual(71);
          last = next;
        }
      }),
    );
  });
});

describe('ear22Clean', () => {
  it.each([
    [{ wins: 5, total: 3, streak: 9, best: 1 }, { wins: 3, total: 3, streak: 3, best: 3 }],
    [{ wins: 2, total: 10, streak: 1, best: 4, extra: 'x' }, { wins: 2, total: 10, streak: 1, best: 4 }],
    [{ wins: 2.5, total: -1, streak: '3', best: 1_000_001 }, ear22Zero()],
    [{ wins: 7, total: 1_000_000, streak: Number.NaN, best: null }, { wins: 7, total: 1_000_000, streak: 0, best: 0 }],
    [[1, 2, 3], ear22Zero()],
    [null, ear22Zero()],
    ['{"wins":1}', ear22Zero()],
  ])('%j → %j', (raw, cleaned) => {
    expect(ear22Clean(raw)).toEqual(cleaned);
  });
});

describe('ear22Score', () => {
  it.each([
    ['right', { wins: 2, total: 4, streak: 2, best: 2 }, true, { wins: 3, total: 5, streak: 3, best: 3 }],
    ['right below the record', { wins: 5, total: 9, streak: 1, best: 4 }, true, { wins: 6, total: 10, streak: 2, best: 4 }],
    ['wrong', { wins: 5, total: 9, streak: 3, best: 4 }, false, { wins: 5, total: 10, streak: 0, best: 4 }],
    ['right at the limit', { wins: 1_000_000, total: 1_000_000, streak: 1_000_000, best: 1_000_000 }, true, { wins: 1_000_000, total: 1_000_000, streak: 1_000_000, best: 1_000_000 }],
  ])('%s', (_, before, correct, after) => {
    expect(ear22Score(before, correct)).toEqual(after);
    expect(ear22Clean(after)).toEqual(after);
  });
});
