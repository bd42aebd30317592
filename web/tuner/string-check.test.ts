import { describe, expect, it } from 'vitest';
import { checkReading, EMPTY_STRING_CHECK, type StringCheck } from './string-check';

const run = (readings: [number | null, boolean][]): StringCheck =>
  readings.reduce((state, [string, inTune]) => checkReading(state, { string, inTune }), EMPTY_STRING_CHECK);

type Case = [name: string, readings: [number | null, boolean][], verified: number[]];

describe('checkReading', () => {
  it.each<Case>([
    ['three in-tune readings of one string', [[2, true], [2, true], [2, true]], [2]],
    ['two only', [[2, true], [2, true]], []],
    ['a run broken by an out-of-tune reading', [[2, true], [2, true], [2, false], [2, true]], []],
    ['a run broken by another string', [[2, true], [2, true], [3, true], [2, true]], []],
    ['a run broken by an unrecognised string', [[2, true], [null, true], [2, true], [2, true]], []],
    ['two strings in turn', [[0, true], [0, true], [0, true], [5, true], [5, true], [5, true], [5, false]], [0, 5]],
  ])('%s', (_, readings, verified) => {
    expect([...run(readings).verified].sort()).toEqual(verified);
  });
});
