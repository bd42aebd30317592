import { describe, expect, it } from 'vitest';
import { ladderNextStep, ladderTempo, readLadder, type SpeedLadder } from './speed-ladder';

describe('speed ladder', () => {
  it.each<[string, SpeedLadder, number[]]>([
    ['70 to 110 by 5 every 2 bars', { start: 70, target: 110, step: 5, bars: 2 }, [70, 70, 75, 75, 80, 80, 85, 85, 90, 90, 95, 95, 100, 100, 105, 105, 110, 110, 110, 110]],
    ['a last step cut at the target', { start: 60, target: 70, step: 4, bars: 1 }, [60, 64, 68, 70, 70, 70]],
    ['target at the start: no climb', { start: 90, target: 90, step: 5, bars: 1 }, [90, 90, 90]],
  ])('%s', (_, ladder, tempos) => {
    expect(tempos.map((__, bar) => ladderTempo(ladder, bar))).toEqual(tempos);
  });

  it.each([
    [0, { tempo: 75, inBars: 2 }],
    [1, { tempo: 75, inBars: 1 }],
    [2, { tempo: 80, inBars: 2 }],
    [15, { tempo: 110, inBars: 1 }],
    [16, null],
    [40, null],
  ])('from bar %i the next step is %j', (bar, next) => {
    expect(ladderNextStep({ start: 70, target: 110, step: 5, bars: 2 }, bar)).toEqual(next);
  });

  it.each([
    [['70', '110', '5', '2'], { start: 70, target: 110, step: 5, bars: 2 }],
    [['', '', '', ''], { start: 80, target: 80, step: 5, bars: 4 }],
    [['120', '90', '0', 'x'], { start: 120, target: 120, step: 5, bars: 4 }],
    [['10', '999', '-3', '200'], { start: 40, target: 240, step: 1, bars: 64 }],
    [['72.6', '100.4', '2.5', '1.2'], { start: 73, target: 100, step: 3, bars: 1 }],
  ])('reads the fields %j as %j', (fields, ladder) => {
    expect(readLadder(...(fields as [string, string, string, string]))).toEqual(ladder);
  });
});
