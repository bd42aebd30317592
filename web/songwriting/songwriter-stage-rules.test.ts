import { describe, expect, it } from 'vitest';
import { swStageFont, swStageSpeed, swStageStep } from './songwriter-stage-rules';

describe('stage fields', () => {
  it.each([['', 25, 28], ['0', 25, 28], ['500', 150, 50], ['1', 5, 16], ['40', 40, 40], ['abc', 25, 28]])(
    '%j reads as speed %s and text %s',
    (value, speed, font) => {
      expect(swStageSpeed(value)).toBe(speed);
      expect(swStageFont(value)).toBe(font);
    },
  );
});

describe('swStageStep', () => {
  it.each([
    ['advances by speed × time', 100, 1000, 50, 0.1, 105, true],
    ['caps a stalled frame at 0.12 s', 100, 1000, 50, 5, 106, true],
    ['stops within 2 px of the end', 997, 1000, 50, 0.02, 998, false],
    ['never passes the end', 990, 1000, 150, 0.12, 1000, false],
  ])('%s', (_, top, max, speed, seconds, next, goOn) => {
    const step = swStageStep(top, max, speed, seconds);
    expect(step.top).toBeCloseTo(next);
    expect(step.goOn).toBe(goOn);
  });
});
