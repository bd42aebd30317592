import { describe, expect, it } from 'vitest';
import { tab26GridKey, tab26TypeDigit, TAB26_DIGIT_DELAY_MS, type KeyPress, type PendingDigit } from './tab-keys';

describe('keys on the selected cell', () => {
  // Selected: step 3 of 8, string 2.
  it.each<[KeyPress, ReturnType<typeof tab26GridKey>]>([
    [{ key: 'ArrowRight' }, { kind: 'move', step: 4, string: 2 }],
    [{ key: 'ArrowUp' }, { kind: 'move', step: 3, string: 3 }],
    [{ key: 'End' }, { kind: 'move', step: 7, string: 2 }],
    [{ key: '7' }, { kind: 'digit', digit: 7 }],
    [{ key: '0' }, { kind: 'digit', digit: 0 }],
    [{ key: 'h' }, { kind: 'tech', tech: 'h' }],
    [{ key: 'P', shiftKey: true }, { kind: 'tech', tech: 'p' }],
    [{ key: 'b' }, { kind: 'tech', tech: 'b' }],
    [{ key: '/' }, { kind: 'tech', tech: 's' }],
    [{ key: '\\' }, { kind: 'tech', tech: 's' }],
    [{ key: '~' }, { kind: 'tech', tech: 'v' }],
    [{ key: 'x' }, { kind: 'tech', tech: 'none' }],
    [{ key: '~', ctrlKey: true, altKey: true }, { kind: 'tech', tech: 'v' }],
    [{ key: 'Delete' }, { kind: 'silence' }],
    [{ key: 'Backspace' }, { kind: 'silence' }],
    [{ key: 'z', ctrlKey: true }, { kind: 'undo' }],
    [{ key: 'z', metaKey: true }, { kind: 'undo' }],
    [{ key: 'y', ctrlKey: true }, { kind: 'redo' }],
    [{ key: 'Z', ctrlKey: true, shiftKey: true }, { kind: 'redo' }],
    [{ key: 'c', ctrlKey: true }, null],
    [{ key: '7', ctrlKey: true }, null],
    [{ key: 'h', altKey: true }, null],
    [{ key: 'Tab' }, null],
    [{ key: 'Enter' }, null],
    [{ key: 'q' }, null],
  ])('%j gives %j', (press, action) => {
    expect(tab26GridKey(press, 3, 2, 8)).toEqual(action);
  });
});

describe('typing a fret', () => {
  /** Types `keys` on one cell, each `gap` ms after the previous; the frets the cell shows after each digit. */
  function typed(keys: string, gap: number, step = () => 0): { frets: number[]; joined: boolean[] } {
    let pending: PendingDigit | null = null;
    const frets: number[] = [];
    const joined: boolean[] = [];
    [...keys].forEach((key, i) => {
      const result = tab26TypeDigit(pending, step(), 1, Number(key), 1000 + i * gap);
      pending = result.pending;
      frets.push(result.fret);
      joined.push(result.joined);
    });
    return { frets, joined };
  }

  it.each([
    ['12', 100, [1, 12], [false, true]],
    ['24', 100, [2, 24], [false, true]],
    ['25', 100, [2, 5], [false, false]],
    ['35', 100, [3, 5], [false, false]],
    ['05', 100, [0, 5], [false, false]],
    ['123', 100, [1, 12, 3], [false, true, false]],
    ['1', 100, [1], [false]],
    ['12', TAB26_DIGIT_DELAY_MS, [1, 2], [false, false]],
    ['12', TAB26_DIGIT_DELAY_MS - 1, [1, 12], [false, true]],
  ])('%s typed %i ms apart gives %j', (keys, gap, frets, joined) => {
    expect(typed(keys, gap)).toEqual({ frets, joined });
  });

  it('never joins digits typed on different cells', () => {
    let step = 0;
    expect(typed('12', 10, () => step++).frets).toEqual([1, 2]);
  });
});
