import { describe, expect, it } from 'vitest';
import { tunerHz } from '../theory/pitch-names';
import { centsText, needlePercent, tunerFeedbackText, tunerReading } from './tuner-reading';
import { DEFAULT_TUNER_SETTINGS, type TunerSettings } from './tunings';

const settings = (over: Partial<TunerSettings> = {}): TunerSettings => ({ ...DEFAULT_TUNER_SETTINGS, ...over });

describe('tunerReading', () => {
  it('recognises the A string at 110 Hz in auto mode', () => {
    const r = tunerReading(110, settings());
    expect(r).toMatchObject({ string: 1, target: 45, nearest: 45, inTune: true });
    expect(r.cents).toBeCloseTo(0, 6);
  });

  it('names no string for a G2, more than 1.4 semitones from every string', () => {
    expect(tunerReading(98, settings())).toMatchObject({ string: null, target: 43, nearest: 43 });
  });

  it('gives a tie to the lower string', () => {
    // DADGAD: G3 (55) and A3 (57) are two semitones apart; G♯3 lies between.
    expect(tunerReading(tunerHz(56), settings({ tuning: 'dadgad' })).string).toBe(3);
  });

  it('reads a 440-Hz pitch about 32 cents sharp against a 432-Hz reference', () => {
    expect(tunerReading(110, settings({ a4: 432 })).cents).toBeCloseTo(31.8, 1);
  });

  it('measures the chosen string in manual mode, however far', () => {
    const r = tunerReading(110, settings({ mode: 'manual', selected: 0 }));
    expect(r).toMatchObject({ string: 0, target: 40 });
    expect(r.cents).toBeCloseTo(500, 6);
  });

  it('aims at the nearest semitone in chromatic mode', () => {
    expect(tunerReading(tunerHz(61.3), settings({ mode: 'chromatic' }))).toMatchObject({ string: null, target: 61 });
  });

  it.each([
    [5, true],
    [-5, true],
    [6, false],
    [-6, false],
  ])('%i cents is in tune: %s', (cents, inTune) => {
    expect(tunerReading(tunerHz(45 + cents / 100), settings()).inTune).toBe(inTune);
  });
});

describe('display texts', () => {
  it.each([
    [0, 50],
    [-50, 5],
    [80, 95],
    [-200, 5],
    [25, 72.5],
  ])('needle at %i cents sits at %f %%', (cents, percent) => {
    expect(needlePercent(cents)).toBeCloseTo(percent, 9);
  });

  it.each([
    [{ cents: 3, inTune: true }, '✓ La note est juste !'],
    [{ cents: -12, inTune: false }, '↑ Trop grave · tends légèrement la corde'],
    [{ cents: 12, inTune: false }, '↓ Trop aigu · détends légèrement la corde'],
  ])('feedback for %j', (reading, text) => {
    expect(tunerFeedbackText(reading)).toEqual(text);
  });

  it.each([
    [12.4, '+12 cents'],
    [-3.6, '-4 cents'],
    [0.2, '0 cents'],
  ])('cents %f read %s', (cents, text) => {
    expect(centsText(cents)).toBe(text);
  });
});
