// The spectrum of one 16384-sample chord frame, read as peaks: the chord check asks it how strong
// the peak nearest a frequency is.
import { fftInPlace } from './fft';

export const CHORD_N = 16384;
/** Below this rate the partials of the high strings leave the spectrum. */
export const CHORD_MIN_RATE = 16000;
const SILENCE_RMS = 0.006;
const SATURATED_RMS = 0.95;
/** Share of samples at full scale that marks a clipped input, whatever its level. */
const CLIPPED_SHARE = 0.002;
const FULL_SCALE = 0.999;
const LOW_HZ = 60;
const HIGH_HZ = 4200;
/** A peak window of ±25 cents, never narrower than ±0.6 bin (the low strings at 44.1 kHz). */
const PEAK_CENTS = 25;
const MIN_BINS = 0.6;
/**
 * A peak counts only this far above the spectrum around it (geometric mean over ±FLOOR_BINS):
 * the broadband burst of an attack and the noise floor make peaks too, but low ones.
 */
const PROMINENCE = 6;
const FLOOR_BINS = 24;

// Made on the first analysis, not while the page boots.
let hann: Float64Array | undefined;

function hannWindow(): Float64Array {
  if (!hann) {
    hann = new Float64Array(CHORD_N);
    for (let i = 0; i < CHORD_N; i++) hann[i] = 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / (CHORD_N - 1));
  }
  return hann;
}

export type FrameLevel =
  | { kind: 'unusable' }
  | { kind: 'silence'; rms: number }
  | { kind: 'saturated'; rms: number }
  | { kind: 'ok'; rms: number; spectrum: ChordSpectrum };

export interface ChordSpectrum {
  /** Magnitude of the strongest peak between the lowest and highest analysed frequencies. */
  readonly strongest: number;
  /** Magnitude of the strongest prominent peak within the window around `hz` (0 when none). */
  peakNear(hz: number): number;
}

/** Reads the last 16384 samples: level, clipping, then the windowed spectrum. */
export function chordFrame(samples: ArrayLike<number> | null | undefined, sampleRate: number): FrameLevel {
  if (!samples || samples.length < CHORD_N || !(Number.isFinite(sampleRate) && sampleRate >= CHORD_MIN_RATE)) return { kind: 'unusable' };
  const offset = samples.length - CHORD_N;
  let mean = 0;
  let clipped = 0;
  for (let i = 0; i < CHORD_N; i++) {
    const v = samples[offset + i];
    mean += v;
    if (Math.abs(v) >= FULL_SCALE) clipped++;
  }
  mean /= CHORD_N;
  const re = new Float32Array(CHORD_N);
  const taper = hannWindow();
  let power = 0;
  for (let i = 0; i < CHORD_N; i++) {
    const v = samples[offset + i] - mean;
    power += v * v;
    re[i] = v * taper[i];
  }
  const rms = Math.sqrt(power / CHORD_N);
  if (!(rms >= SILENCE_RMS)) return { kind: 'silence', rms };
  if (rms > SATURATED_RMS || clipped > CLIPPED_SHARE * CHORD_N) return { kind: 'saturated', rms };
  return { kind: 'ok', rms, spectrum: spectrumOf(re, sampleRate) };
}

function spectrumOf(re: Float32Array, sampleRate: number): ChordSpectrum {
  const im = new Float32Array(CHORD_N);
  fftInPlace(re, im);
  const half = CHORD_N / 2;
  const binHz = sampleRate / CHORD_N;
  const mag = new Float64Array(half);
  for (let k = 1; k < half; k++) mag[k] = Math.sqrt(re[k] * re[k] + im[k] * im[k]);
  // Peak magnitude on peak bins, zero elsewhere: a strong peak's skirt is never read as a note.
  const peaks = new Float64Array(half);
  const from = Math.max(2, Math.floor(LOW_HZ / binHz));
  const to = Math.min(half - 2, Math.ceil(HIGH_HZ / binHz));
  let strongest = 0;
  for (let k = from; k < to; k++) {
    if (mag[k] > mag[k - 1] && mag[k] >= mag[k + 1]) {
      peaks[k] = mag[k];
      strongest = Math.max(strongest, mag[k]);
    }
  }
  // Prefix sums of log magnitudes give the local floor of any bin at once.
  const logSum = new Float64Array(half + 1);
  for (let k = 0; k < half; k++) logSum[k + 1] = logSum[k] + Math.log(mag[k] + 1e-12);
  const floor = (k: number): number => {
    const lo = Math.max(1, k - FLOOR_BINS);
    const hi = Math.min(half - 1, k + FLOOR_BINS);
    return Math.exp((logSum[hi + 1] - logSum[lo]) / (hi - lo + 1));
  };
  const ratio = 2 ** (PEAK_CENTS / 1200);
  return {
    strongest,
    peakNear(hz) {
      const lo = Math.max(from, Math.ceil(Math.min(hz / ratio, hz - MIN_BINS * binHz) / binHz));
      const hi = Math.min(to - 1, Math.floor(Math.max(hz * ratio, hz + MIN_BINS * binHz) / binHz));
      let best = 0;
      for (let k = lo; k <= hi; k++) if (peaks[k] > best && peaks[k] >= PROMINENCE * floor(k)) best = peaks[k];
      return best;
    },
  };
}
