import { describe, expect, it } from 'vitest';
import { fftInPlace } from './fft';
import { noise } from './test-signals';

function dft(re: ArrayLike<number>, im: ArrayLike<number>): [number[], number[]] {
  const n = re.length;
  const outRe: number[] = [];
  const outIm: number[] = [];
  for (let k = 0; k < n; k++) {
    let sr = 0;
    let si = 0;
    for (let t = 0; t < n; t++) {
      const a = (-2 * Math.PI * k * t) / n;
      sr += re[t] * Math.cos(a) - im[t] * Math.sin(a);
      si += re[t] * Math.sin(a) + im[t] * Math.cos(a);
    }
    outRe.push(sr);
    outIm.push(si);
  }
  return [outRe, outIm];
}

describe('fftInPlace', () => {
  it.each([1, 2, 8, 64, 512])('matches the plain DFT on %d points, and inverts', (n) => {
    const re = Float64Array.from(noise(n, 1, n));
    const im = Float64Array.from(noise(n, 1, n + 7));
    const [expectRe, expectIm] = dft(re, im);
    const source = [Float64Array.from(re), Float64Array.from(im)];
    fftInPlace(re, im);
    for (let k = 0; k < n; k++) {
      expect(re[k]).toBeCloseTo(expectRe[k], 9);
      expect(im[k]).toBeCloseTo(expectIm[k], 9);
    }
    fftInPlace(re, im, true);
    for (let k = 0; k < n; k++) {
      expect(re[k] / n).toBeCloseTo(source[0][k], 12);
      expect(im[k] / n).toBeCloseTo(source[1][k], 12);
    }
  });

  it('works in single precision within its rounding', () => {
    const re = noise(256, 1, 3);
    const im = new Float32Array(256);
    const [expectRe] = dft(re, im);
    fftInPlace(re, im);
    for (let k = 0; k < 256; k++) expect(Math.abs(re[k] - expectRe[k])).toBeLessThan(1e-4);
  });

  it('refuses a size that is not a power of two', () => {
    expect(() => fftInPlace(new Float64Array(12), new Float64Array(12))).toThrow(RangeError);
  });
});
