// Monophonic pitch by the YIN method, on the last 4096 samples of a frame.

import { fftInPlace, fftTables } from './fft';

export interface PitchMeasurement {
  /** Fundamental frequency, 65 to 1100 Hz. */
  hz: number;
  /** 1 minus the depth of the YIN dip, 0.73 to 1. */
  confidence: number;
  /** Level of the analysed frame after removal of its mean. */
  rms: number;
}

export const PITCH_FRAME_SIZE = 4096;
export const PITCH_MIN_HZ = 65;
export const PITCH_MAX_HZ = 1100;

const MIN_SAMPLES = 1024;
const MIN_SAMPLE_RATE = 8000;
const SILENCE_RMS = 0.008;
const DIP_THRESHOLD = 0.14;
const MAX_DIP = 0.27;
const MIN_CONFIDENCE = 0.73;

// Scratch tables, reused between calls: the detector runs eight times a second.
const scratch = new Map<number, { re: Float64Array; im: Float64Array }>();

function scratchFor(n: number): { re: Float64Array; im: Float64Array } {
  let s = scratch.get(n);
  if (!s) {
    s = { re: new Float64Array(n), im: new Float64Array(n) };
    scratch.set(n, s);
  }
  return s;
}

/**
 * d(τ) = Σ_{j<W} (x[j] − x[j+τ])² for τ = 1 … maxLag, W = x.length − maxLag, into out[τ].
 * Expanded as E(0) + E(τ) − 2·r(τ): the energies slide along the frame, the correlation r
 * comes from one FFT of both windows packed as real and imaginary parts, and a half-size
 * inverse FFT of its real result. Within the frame no index wraps, so the FFT needs no
 * more points than the frame.
 */
export function yinDifference(x: Float64Array, maxLag: number, out: Float64Array): void {
  const size = x.length;
  const w = size - maxLag;
  let n = 1;
  while (n < size) n <<= 1;
  const half = n >> 1;
  const { re, im } = scratchFor(n);
  for (let i = 0; i < n; i++) {
    re[i] = i < w ? x[i] : 0;
    im[i] = i < size ? x[i] : 0;
  }
  fftInPlace(re, im);
  // P = conj(A)·B, A and B the spectra of the two packed windows; P is Hermitian.
  for (let k = 0; k <= half; k++) {
    const nk = (n - k) & (n - 1);
    const ar = (re[k] + re[nk]) / 2;
    const ai = (im[k] - im[nk]) / 2;
    const br = (im[k] + im[nk]) / 2;
    const bi = (re[nk] - re[k]) / 2;
    const pr = ar * br + ai * bi;
    const pi = ar * bi - ai * br;
    re[k] = pr;
    im[k] = pi;
    re[nk] = pr;
    im[nk] = -pi;
  }
  // Real inverse through n/2 points: even outputs from P[k] + P[k+n/2], odd ones from the
  // difference turned by e^{2πik/n}; they come back as the real and imaginary parts.
  const { cos, sin } = fftTables(n);
  const { re: zr, im: zi } = scratchFor(half);
  for (let k = 0; k < half; k++) {
    const er = (re[k] + re[k + half]) / 2;
    const ei = (im[k] + im[k + half]) / 2;
    const dr = (re[k] - re[k + half]) / 2;
    const di = (im[k] - im[k + half]) / 2;
    const or = dr * cos[k] - di * sin[k];
    const oi = dr * sin[k] + di * cos[k];
    zr[k] = er - oi;
    zi[k] = ei + or;
  }
  fftInPlace(zr, zi, true);
  let e0 = 0;
  for (let j = 0; j < w; j++) e0 += x[j] * x[j];
  // Energy of x[τ … τ+W−1], one term in and one out per lag.
  let et = e0;
  for (let tau = 1; tau <= maxLag; tau++) {
    const gone = x[tau - 1];
    const come = x[tau + w - 1];
    et += come * come - gone * gone;
    const r = (tau & 1 ? zi[tau >> 1] : zr[tau >> 1]) / half;
    const d = e0 + et - 2 * r;
    out[tau] = d > 0 ? d : 0;
  }
}

export function tunerDetectPitch(
  samples: ArrayLike<number> | null | undefined,
  sampleRate: number,
): PitchMeasurement | null {
  if (!samples || samples.length < MIN_SAMPLES || !(sampleRate >= MIN_SAMPLE_RATE)) return null;
  const size = Math.min(samples.length, PITCH_FRAME_SIZE);
  const offset = samples.length - size;
  const x = new Float64Array(size);
  let mean = 0;
  for (let i = 0; i < size; i++) {
    x[i] = samples[offset + i];
    mean += x[i];
  }
  mean /= size;
  let power = 0;
  for (let i = 0; i < size; i++) power += (x[i] - mean) ** 2;
  const rms = Math.sqrt(power / size);
  if (!(rms >= SILENCE_RMS)) return null;

  const half = Math.floor(size / 2);
  const minLag = Math.max(2, Math.floor(sampleRate / PITCH_MAX_HZ));
  const maxLag = Math.min(Math.floor(sampleRate / PITCH_MIN_HZ), half - 1);
  if (minLag >= maxLag) return null;

  const c = new Float64Array(maxLag + 1);
  yinDifference(x, maxLag, c);
  c[0] = 1;
  let sum = 0;
  for (let tau = 1; tau <= maxLag; tau++) {
    sum += c[tau];
    c[tau] = sum > 0 ? (c[tau] * tau) / sum : 1;
  }

  let lag = -1;
  for (let tau = minLag; tau < maxLag; tau++) {
    if (c[tau] < DIP_THRESHOLD) {
      while (tau + 1 <= maxLag && c[tau + 1] < c[tau]) tau++;
      lag = tau;
      break;
    }
  }
  if (lag < 0) {
    let best = 1;
    for (let tau = minLag; tau <= maxLag; tau++) {
      if (c[tau] < best) {
        best = c[tau];
        lag = tau;
      }
    }
  }
  if (lag < 0 || c[lag] > MAX_DIP) return null;

  const p = c[Math.max(1, lag - 1)];
  const m = c[lag];
  const n = c[Math.min(maxLag, lag + 1)];
  const denominator = p - 2 * m + n;
  const shift =
    Math.abs(denominator) <= 1e-10 ? 0 : Math.max(-0.5, Math.min(0.5, (0.5 * (p - n)) / denominator));
  const hz = sampleRate / (lag + shift);
  const confidence = Math.max(0, 1 - m);
  if (!Number.isFinite(hz) || hz < PITCH_MIN_HZ || hz > PITCH_MAX_HZ || confidence < MIN_CONFIDENCE) {
    return null;
  }
  return { hz, confidence, rms };
}
