import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import {
  k33Beats, k33Chord, k33Display, k33DurLabel, k33FindChord, k33SpanEntries, k33Total,
  k34BeatsUntilPause, k34FirstChord, k34LastChord,
} from './timed';

loadShippedConfig();

const DO = { root: 0, quality: 'maj', beats: 4 };
const REST = { rest: true as const, beats: 2 };
const SOL = { root: 7, quality: 'maj', beats: 2 };
const LOOP = [DO, REST, SOL];

describe('lengths', () => {
  it.each<[unknown, unknown, number]>([
    [{ beats: 5 }, 2, 2],
    [{ beats: 5 }, 7, 4],
    [{ beats: '8' }, 4, 8],
    [{ beats: 0.5 }, 4, 0.5],
    [{ beats: null }, '3', 3],
    [{}, undefined, 4],
    [null, 6, 6],
    [{ beats: true }, 2, 2],
    [{ beats: '' }, 2, 2],
  ])('k33Beats(%o, %o) = %d', (entry, fallback, beats) => expect(k33Beats(entry, fallback)).toBe(beats));

  it('keeps only root, quality and length in a clean copy', () => {
    expect(k33Chord({ root: 2, quality: 'min', degree: 'ii', beats: 9 } as never, 3)).toEqual({ root: 2, quality: 'min', beats: 3 });
    expect(k33Chord({ rest: true, root: 4 } as never)).toEqual({ rest: true, beats: 4 });
  });

});

describe('sequences', () => {
  it('finds the sounding entry, looping, with each entry starting on its first beat', () => {
    expect([3.9, 4, 5.9, 6, 8, -1, 0].map((beat) => k33FindChord(LOOP, beat))).toEqual([DO, REST, REST, SOL, DO, SOL, DO]);
    // A float sum a hair below a boundary already counts as the next entry.
    expect(k33FindChord(LOOP, 0.1 + 0.2 + 3.7 - 1e-9)).toBe(REST);
    expect(k33FindChord([], 3)).toBeNull();
    expect(k33FindChord(null, 3)).toBeNull();
  });

  it('measures the distance to the next rest, looping', () => {
    expect(k34BeatsUntilPause(LOOP, 1)).toBe(3);
    expect(k34BeatsUntilPause(LOOP, 5)).toBe(7);
    expect(k34BeatsUntilPause(LOOP, 4)).toBe(8);
    expect(k34BeatsUntilPause(LOOP, 12)).toBe(8);
    expect(k34BeatsUntilPause([DO, SOL], 1)).toBe(11);
    expect(k34BeatsUntilPause([], 1)).toBe(999);
  });

  it('lets a queue item length win over its chord', () => {
    const queue = [{ chord: DO, section: 'a' }, { chord: SOL, beats: 8 }, { chord: REST }];
    expect(k33Total(queue)).toBe(14);
    expect(k33SpanEntries(queue).map(({ chord, start, end, index }) => [chord, start, end, index])).toEqual([
      [DO, 0, 4, 0], [SOL, 4, 12, 1], [REST, 12, 14, 2],
    ]);
    expect(k33FindChord(queue, 11)).toBe(queue[1]);
    expect(k34BeatsUntilPause(queue, 1)).toBe(11);
  });

  it('sums with the fallback for bad lengths and gives 0 for no list', () => {
    expect(k33Total([{ root: 0, quality: 'maj', beats: 7 }, SOL], 3)).toBe(5);
    expect(k33Total(undefined)).toBe(0);
  });

  it('skips rests for the first and last chord', () => {
    expect(k34FirstChord([REST, SOL, DO])).toBe(SOL);
    expect(k34LastChord([DO, SOL, REST])).toBe(SOL);
    expect(k34FirstChord([REST])).toBeNull();
    expect(k34LastChord([])).toBeNull();
  });
});

describe('French number display', () => {
  it.each([[4, '4 temps'], [0.5, '0,5 temps'], [1.25, '1,25 temps'], [1 / 3, '0,33 temps'], [1500.5, '1500,5 temps']])(
    '%d → %s', (value, label) => expect(k33DurLabel(value)).toBe(label),
  );
  it('writes integers as plain digits', () => expect(k33Display(12000)).toBe('12000'));
});
