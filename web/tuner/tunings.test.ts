import { describe, expect, it } from 'vitest';
import { cleanTunerSettings, DEFAULT_TUNER_SETTINGS, stringNumber, tuningSummary } from './tunings';

describe('cleanTunerSettings', () => {
  const good = { tuning: 'dadgad', mode: 'manual', a4: 432, selected: 5 };
  it.each([
    ['a good record', good, good],
    ['a4 below the range', { ...good, a4: 431 }, { ...good, a4: 440 }],
    ['a4 above the range', { ...good, a4: 447 }, { ...good, a4: 440 }],
    ['a fractional a4', { ...good, a4: 440.5 }, { ...good, a4: 440 }],
    ['a4 as text', { ...good, a4: '436' }, { ...good, a4: 440 }],
    ['an unknown tuning', { ...good, tuning: 'nashville' }, { ...good, tuning: 'standard' }],
    ['a tuning named after an object member', { ...good, tuning: 'toString' }, { ...good, tuning: 'standard' }],
    ['an unknown mode', { ...good, mode: 'bass' }, { ...good, mode: 'auto' }],
    ['string 6', { ...good, selected: 6 }, { ...good, selected: 0 }],
    ['extra keys', { ...good, extra: 1 }, good],
  ])('%s', (_, raw, expected) => {
    expect(cleanTunerSettings(raw)).toEqual(expected);
  });

  it.each([null, 'text', 42, [1, 2]])('reads %j as the defaults', (raw) => {
    expect(cleanTunerSettings(raw)).toEqual(DEFAULT_TUNER_SETTINGS);
  });
});

describe('labels', () => {
  it('numbers strings as guitarists do: the lowest string is corde 6', () => {
    expect([0, 1, 2, 3, 4, 5].map(stringNumber)).toEqual([6, 5, 4, 3, 2, 1]);
  });

  it('summarises tuning and reference', () => {
    expect(tuningSummary({ ...DEFAULT_TUNER_SETTINGS, tuning: 'halfdown', a4: 442 })).toBe('Un demi-ton plus bas · La 442 Hz');
  });
});
