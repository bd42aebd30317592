import { describe, expect, it } from 'vitest';
import { noise, partials, stringNote, tone } from './test-signals';
import { tunerDetectPitch, yinDifference } from './yin';
import { yinDifferenceDirect } from './yin-reference';

const RATE = 48000;

describe('tunerDetectPitch', () => {
  it.each([
    { hz: 82.41, rate: RATE },
    { hz: 110, rate: RATE },
    { hz: 196, rate: 44100 },
    { hz: 329.63, rate: RATE },
    { hz: 1050, rate: RATE },
    { hz: 70, rate: RATE },
  ])('finds a pure tone of $hz Hz at $rate Hz within half a cent', ({ hz, rate }) => {
    const found = tunerDetectPitch(tone(hz, rate, 4096), rate);
    expect(found).not.toBeNull();
    expect(Math.abs(1200 * Math.log2(found!.hz / hz))).toBeLessThan(0.5);
    expect(found!.confidence).toBeGreaterThan(0.99);
    expect(found!.rms).toBeCloseTo(0.5 / Math.SQRT2, 2);
  });

  it('finds the fundamental of a string with strong upper partials', () => {
    const found = tunerDetectPitch(partials(4096, RATE, stringNote(45, 0.4, 6)), RATE);
    expect(found!.hz).toBeCloseTo(110, 0);
  });

  it.each([
    ['60 Hz, below the range', tone(60, RATE, 4096), RATE],
    ['1200 Hz, above the range', tone(1200, RATE, 4096), RATE],
    ['1023 samples', tone(220, RATE, 1023), RATE],
    ['a rate of 7999 Hz', tone(220, 7999, 4096), 7999],
    ['an RMS of 0.007', tone(220, RATE, 4096, 0.007 * Math.SQRT2), RATE],
    ['no samples', new Float32Array(0), RATE],
    ['a rate that is not a number', tone(220, RATE, 4096), NaN],
    ['white noise', noise(4096, 0.5), RATE],
  ])('gives no pitch for %s', (_, samples, rate) => {
    expect(tunerDetectPitch(samples, rate)).toBeNull();
  });

  it('reads only the last 4096 samples of a longer frame', () => {
    const frame = new Float32Array(16384);
    frame.set(tone(440, RATE, 12288), 0);
    frame.set(tone(110, RATE, 4096), 12288);
    expect(tunerDetectPitch(frame, RATE)!.hz).toBeCloseTo(110, 1);
  });

  it('accepts a frame of 1024 samples when its period fits', () => {
    // At 8 kHz the longest lag is 123, so 70 Hz (lag 114) still fits.
    expect(tunerDetectPitch(tone(300, 8000, 1024), 8000)!.hz).toBeCloseTo(300, 0);
  });
});

describe('yinDifference', () => {
  function frames(): Float64Array[] {
    const out: Float64Array[] = [];
    for (let seed = 1; seed <= 20; seed++) out.push(Float64Array.from(noise(4096, 0.8, seed)));
    for (const hz of [65, 82.41, 146.8, 440, 987.8, 1100]) {
      out.push(Float64Array.from(partials(4096, RATE, stringNote(69 + 12 * Math.log2(hz / 440), 0.3, 4))));
    }
    out.push(Float64Array.from(tone(220, RATE, 1500)), Float64Array.from(tone(97, RATE, 3001)));
    out.push(new Float64Array(2048).fill(0.25));
    return out;
  }

  it('matches the direct sum within rounding, lag by lag', () => {
    for (const x of frames()) {
      const maxLag = Math.min(738, Math.floor(x.length / 2) - 1);
      const fast = new Float64Array(maxLag + 1);
      const direct = new Float64Array(maxLag + 1);
      yinDifference(x, maxLag, fast);
      yinDifferenceDirect(x, maxLag, direct);
      const energy = x.reduce((s, v) => s + v * v, 0);
      for (let tau = 1; tau <= maxLag; tau++) {
        expect(Math.abs(fast[tau] - direct[tau])).toBeLessThan(1e-11 * energy + 1e-12);
      }
    }
  });
});
