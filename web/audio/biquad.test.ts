import { describe, expect, it } from 'vitest';
import { biquadFiltered, lowpassBiquad } from './biquad';

/** The filter's response at `hz`, from its impulse response (long enough to have died out). */
function response(frequency: number, q: number, rate: number, hz: number): { gain: number; phase: number } {
  const impulse = new Float32Array(1 << 14);
  impulse[0] = 1;
  const h = biquadFiltered(impulse, lowpassBiquad(frequency, q, rate));
  let re = 0;
  let im = 0;
  const w = (2 * Math.PI * hz) / rate;
  h.forEach((v, n) => {
    re += v * Math.cos(w * n);
    im -= v * Math.sin(w * n);
  });
  return { gain: Math.hypot(re, im), phase: Math.atan2(im, re) };
}

describe('baked lowpass biquad', () => {
  // A Web Audio lowpass passes DC whole, has Q decibels of gain and a quarter-turn lag at its cut-off,
  // and nothing at Nyquist: three conditions that fix a second-order section with its zeros at Nyquist.
  it.each([
    [7600, 1, 22050],
    [0.43 * 22050, 1, 22050],
    [3250 * 0.75, 1, 48000],
    [1900, 6, 44100],
    [440, -3, 8000],
  ])('lowpass at %f Hz, Q %f dB, %i Hz: the Web Audio response', (frequency, q, rate) => {
    expect(response(frequency, q, rate, 0).gain).toBeCloseTo(1, 5);
    const atCutoff = response(frequency, q, rate, frequency);
    expect(atCutoff.gain).toBeCloseTo(10 ** (q / 20), 5);
    expect(atCutoff.phase).toBeCloseTo(-Math.PI / 2, 5);
    expect(response(frequency, q, rate, rate / 2).gain).toBeLessThan(1e-6);
  });

  it('rounds each output to a float while keeping its state in doubles, and starts from rest', () => {
    const input = Float32Array.from({ length: 64 }, (_, i) => Math.sin(i * 0.7) * 0.5);
    const coefficients = lowpassBiquad(5000, 1, 22050);
    const out = biquadFiltered(input, coefficients);
    expect(out).toHaveLength(64);
    expect(out[0]).toBe(Math.fround(coefficients.b0 * input[0]));
    const twice = biquadFiltered(input, coefficients);
    expect(twice).toEqual(out);
  });

  it('passes everything when the cut-off reaches Nyquist', () => {
    const input = Float32Array.from([0.25, -1, 0.5, 0]);
    expect(biquadFiltered(input, lowpassBiquad(30000, 1, 44100))).toEqual(input);
  });
});
