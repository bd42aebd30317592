import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import {
  ear22Clean,
  ear22Draw,
  ear22Intervals,
  ear22Recall,
  ear22ReviewCount,
  ear22Score,
  ear22Zero,
  type Ear22Review,
  type Ear22Round,
} from './ear-training';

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
    expect(ear22Clean(raw)).toEqual({ review: {}, ...cleaned });
  });

  it.each([
    // only known intervals owing one or two right answers stay
    [{ 2: 2, 4: 1 }, { 2: 2, 4: 1 }],
    [{ 2: 3, 4: 0, 7: 1.5, 5: '1', 12: -1 }, {}],
    [{ 6: 1, 13: 2, __proto__: 1, toString: 2 }, {}],
    [[2, 2], {}],
    ['2', {}],
  ])('review %j → %j', (review, cleaned) => {
    expect(ear22Clean({ wins: 1, total: 1, review }).review).toEqual(cleaned);
  });
});

describe('missed intervals', () => {
  it('a missed interval is drawn again before the others: three times as often while under review', () => {
    const grid = Array.from({ length: 100 }, (_, i) => (i + 0.5) / 100);
    const counts = (review: Ear22Review) => {
      const drawn: Record<number, number> = {};
      for (const r of grid) {
        const s = ear22Draw('easy', null, seq(r, 0), review).interval.semitones;
        drawn[s] = (drawn[s] ?? 0) + 1;
      }
      return drawn;
    };
    expect(counts({})).toEqual({ 2: 33, 4: 34, 7: 33 });
    expect(counts({ 4: 2 })).toEqual({ 2: 20, 4: 60, 7: 20 });
    // A repeat of the previous interval draws again among the others, the missed one still weighted:
    // 7 is refused, then 0.5 of the weights 1, 1, 1, 3 lands on 5.
    const previous = { first: 50, interval: ear22Intervals('medium').find((i) => i.semitones === 7)!, answered: true };
    expect(ear22Draw('medium', previous, seq(0.99, 0.5, 0), { 5: 1 }).interval.semitones).toBe(5);
    expect(ear22Draw('medium', previous, seq(0.99, 0.5, 0), {}).interval.semitones).toBe(4);
  });

  it.each([
    // answers to the asked interval, in turn; the review after each
    ['miss, then two right answers clear it', [false, true, true], [{ 4: 2 }, { 4: 1 }, {}]],
    ['a miss in between owes two again', [false, true, false, true, true], [{ 4: 2 }, { 4: 1 }, { 4: 2 }, { 4: 1 }, {}]],
    ['right answers alone leave nothing', [true, true], [{}, {}]],
  ])('%s', (_, answers, reviews) => {
    let review: Ear22Review = { 7: 1 };
    answers.forEach((correct, i) => {
      review = ear22Recall(review, 4, correct);
      expect(review).toEqual({ 7: 1, ...reviews[i] });
    });
  });

  it('counts only the intervals the level asks', () => {
    const review = { 3: 2, 4: 1, 12: 1 };
    expect([ear22ReviewCount(review, 'easy'), ear22ReviewCount(review, 'medium'), ear22ReviewCount(review, 'advanced')]).toEqual([1, 2, 3]);
  });

  it('keeps the review through a score', () => {
    const stats = { ...ear22Zero(), review: { 2: 1 } };
    expect(ear22Score(stats, true).review).toEqual({ 2: 1 });
    expect(ear22Score(stats, false).review).toEqual({ 2: 1 });
  });
});

describe('ear22Score', () => {
  it.each([
    ['right', { wins: 2, total: 4, streak: 2, best: 2 }, true, { wins: 3, total: 5, streak: 3, best: 3 }],
    ['right below the record', { wins: 5, total: 9, streak: 1, best: 4 }, true, { wins: 6, total: 10, streak: 2, best: 4 }],
    ['wrong', { wins: 5, total: 9, streak: 3, best: 4 }, false, { wins: 5, total: 10, streak: 0, best: 4 }],
    ['right at the limit', { wins: 1_000_000, total: 1_000_000, streak: 1_000_000, best: 1_000_000 }, true, { wins: 1_000_000, total: 1_000_000, streak: 1_000_000, best: 1_000_000 }],
  ])('%s', (_, counters, correct, expected) => {
    const after = { ...expected, review: {} };
    expect(ear22Score({ ...counters, review: {} }, correct)).toEqual(after);
    expect(ear22Clean(after)).toEqual(after);
  });
});
