import { describe, expect, it } from 'vitest';
import { strokeNotes } from './strokes';

// Do majeur x32010, Sol majeur 320003, a four-string Ré xx0232, a two-string shape.
const DO = [null, 3, 2, 0, 1, 0];
const SOL = [3, 2, 0, 0, 0, 3];
const RE = [null, null, 0, 2, 3, 2];
const TWO = [null, null, null, null, 1, 1];

const midis = (shape: (number | null)[], mark: string, capo = 0) => strokeNotes(shape, capo, mark, 1, 1).map((n) => n.midi);

describe('strokeNotes', () => {
  it.each([
    ['D plays every string low to high', DO, 'D', 0, [48, 52, 55, 60, 64]],
    ['the capo raises every note', DO, 'D', 2, [50, 54, 57, 62, 66]],
    ['U plays the highest four from the top', SOL, 'U', 0, [67, 59, 55, 50]],
    ['X on five strings plays the upper four', DO, 'X', 0, [52, 55, 60, 64]],
    ['X on two strings plays only the upper one', TWO, 'X', 0, [65]],
    ['digit 0 is the lowest played string', RE, '0', 0, [50]],
    ['digit 5 on four strings is the highest', RE, '5', 0, [66]],
    ['a shape that plays nothing sounds nothing', [null, null, null, null, null, null], 'D', 0, []],
  ])('%s', (_, shape, mark, capo, expected) => {
    expect(midis(shape, mark, capo)).toEqual(expected);
  });

  it('spreads, mutes and weighs the notes of each stroke', () => {
    const x = strokeNotes(DO, 0, 'X', 2, 1);
    expect(x.map((n) => n.when)).toEqual([2, 2.008, 2.016, 2.024].map((t) => expect.closeTo(t, 9)));
    expect(x.every((n) => n.muted)).toBe(true);
    const u = strokeNotes(SOL, 0, 'U', 0, 1);
    expect(u[1].when).toBeCloseTo(0.013, 9);
    // accent 1.08 for the first upstroke note, nuance sin(0.71 · 67), four notes
    expect(u[0].volume).toBeCloseTo((0.064 / Math.sqrt(4 / 3)) * 1.08 * (1 + 0.055 * Math.sin(0.71 * 67)), 9);
    const d = strokeNotes(DO, 0, 'D', 0, 0.0001);
    expect(d[0].volume).toBe(0.007);
    expect(d[4].when).toBeCloseTo(4 * 0.019, 9);
    expect(strokeNotes(RE, 0, '3', 5, 0.5)).toEqual([{ midi: 66, when: 5, volume: 0.0425, muted: false }]);
  });
});
