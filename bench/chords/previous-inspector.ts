// The chord inspector as it was before it modelled harmonic series: the baseline of the cost ratio.
// Pitch-class evidence with a fixed harmonic de-duplication; kept only for the bench.

import { CHORD_TEXTS, CHORDS, type ChordVerdict } from '../../web/audio/chord-inspector';
import { fftInPlace } from '../../web/audio/fft';

const N = 16384;
const MIN_RATE = 16000;
const SILENCE_RMS = 0.006;
const SATURATED_RMS = 0.95;
const LOW_HZ = 78;
const HIGH_HZ = 1250;
const PEAK_FLOOR = 0.055;
const MAX_PEAKS = 95;
const LOW_MIDI = 40;
const HIGH_MIDI = 88;
const TOLERANCE = 0.023;
const DEDUPE_FLOOR = 0.17;
const DEDUPE_RATIO = 0.66;
const DEDUPE_FACTOR = 0.34;
const MIN_CHROMA = 0.4;

interface Peak {
  hz: number;
  energy: number;
}

const HANN = (() => {
  const w = new Float64Array(N);
  for (let i = 0; i < N; i++) w[i] = 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / (N - 1));
  return w;
})();

/** Spectral peaks between 78 and 1250 Hz, strongest first (equal energies keep bin order). */
function findPeaks(mag: Float64Array, binHz: number): Peak[] {
  const peaks: Peak[] = [];
  const from = Math.max(2, Math.floor(LOW_HZ / binHz));
  const to = Math.min(N / 2 - 3, Math.ceil(HIGH_HZ / binHz));
  for (let k = from; k < to; k++) {
    const a = mag[k - 1];
    const b = mag[k];
    const c = mag[k + 1];
    if (!(b > a && b >= c)) continue;
    const denominator = a - 2 * b + c || 1;
    const offset = Math.max(-0.5, Math.min(0.5, (0.5 * (a - c)) / denominator));
    peaks.push({ hz: (k + offset) * binHz, energy: b });
  }
  return peaks.sort((p, q) => q.energy - p.energy);
}

/** Evidence of each MIDI note 40 … 88 (index m − 40), relative to the strongest peak. */
function noteEvidence(peaks: Peak[]): Float64Array {
  const strongest = peaks[0].energy;
  const kept = peaks.filter((p) => p.energy > PEAK_FLOOR * strongest).slice(0, MAX_PEAKS);
  const evidence = new Float64Array(HIGH_MIDI - LOW_MIDI + 1);
  for (let m = LOW_MIDI; m <= HIGH_MIDI; m++) {
    const f = 440 * 2 ** ((m - 69) / 12);
    const tolerance = TOLERANCE * f;
    let best = 0;
    for (const p of kept) {
      const distance = Math.abs(p.hz - f);
      if (distance < tolerance) best = Math.max(best, p.energy * (1 - distance / tolerance));
    }
    evidence[m - LOW_MIDI] = best / strongest;
  }
  return evidence;
}

/**
 * Lowers, in place, the evidence of notes that are mostly an upper harmonic (2nd to 5th) of
 * a stronger lower note, so that a bass string alone does not pass for a chord.
 */
function dedupeHarmonics(evidence: Float64Array): void {
  for (let m = LOW_MIDI; m <= HIGH_MIDI; m++) {
    const own = evidence[m - LOW_MIDI];
    if (own < DEDUPE_FLOOR) continue;
    for (let h = 2; h <= 5; h++) {
      const u = m + 12 * Math.log2(h);
      const target = Math.round(u);
      if (target > HIGH_MIDI || Math.abs(u - target) >= 0.25) continue;
      if (evidence[target - LOW_MIDI] < DEDUPE_RATIO * own) evidence[target - LOW_MIDI] *= DEDUPE_FACTOR;
    }
  }
}

function hannFrame(samples: ArrayLike<number>): { re: Float32Array; rms: number } {
  const offset = samples.length - N;
  let mean = 0;
  for (let i = 0; i < N; i++) mean += samples[offset + i];
  mean /= N;
  const re = new Float32Array(N);
  let power = 0;
  for (let i = 0; i < N; i++) {
    const v = samples[offset + i] - mean;
    power += v * v;
    re[i] = v * HANN[i];
  }
  return { re, rms: Math.sqrt(power / N) };
}

function magnitudes(re: Float32Array): Float64Array {
  const im = new Float32Array(N);
  fftInPlace(re, im);
  const mag = new Float64Array(N / 2);
  for (let k = 1; k < N / 2; k++) mag[k] = Math.sqrt(re[k] * re[k] + im[k] * im[k]);
  return mag;
}

export function analyse(samples: ArrayLike<number> | null | undefined, sampleRate: number): ChordVerdict {
  if (!samples || samples.length < N || !(Number.isFinite(sampleRate) && sampleRate >= MIN_RATE)) {
    return { state: 'uncertain', reason: CHORD_TEXTS.unusable };
  }
  const { re, rms } = hannFrame(samples);
  if (!(rms >= SILENCE_RMS)) return { state: 'silence', reason: CHORD_TEXTS.silence, rms };
  if (rms > SATURATED_RMS) return { state: 'uncertain', reason: CHORD_TEXTS.saturated, rms };

  const peaks = findPeaks(magnitudes(re), sampleRate / N);
  if (peaks.length === 0) return { state: 'uncertain', reason: CHORD_TEXTS.noPeak, rms };
  const evidence = noteEvidence(peaks);
  dedupeHarmonics(evidence);

  const support = new Float64Array(12);
  const chroma = new Float64Array(12);
  for (let m = LOW_MIDI; m <= HIGH_MIDI; m++) {
    const e = evidence[m - LOW_MIDI];
    const pc = m % 12;
    support[pc] = Math.max(support[pc], e);
    chroma[pc] += e * Math.max(0.3, 1 - 0.013 * Math.abs(m - 58));
  }
  const total = chroma.reduce((s, v) => s + v, 0);
  if (total < MIN_CHROMA) return { state: 'uncertain', reason: CHORD_TEXTS.indistinct, rms };

  const scored = CHORDS.map((chord) => {
    const present = chord.pcs.map((pc) => support[pc]);
    const raw = present.reduce((s, v) => s + Math.min(1, v), 0) / 3;
    const min = Math.min(...present);
    const inside = chord.pcs.reduce((s, pc) => s + chroma[pc], 0);
    let outside = 0;
    for (let pc = 0; pc < 12; pc++) if (!chord.pcs.includes(pc)) outside += chroma[pc];
    const purity = inside / (inside + outside + 0.000001);
    return { key: chord.key, present, raw, min, purity, score: 0.4 * raw + 0.32 * min + 0.28 * purity };
  });
  const ranked = [...scored].sort((a, b) => b.score - a.score);
  const best = ranked[0];
  const margin = best.score - ranked[1].score;
  const detected = best.min >= 0.15 && best.raw >= 0.3 && best.purity >= 0.56 && margin >= 0.07;
  return {
    state: detected ? 'detected' : 'uncertain',
    reason: detected ? CHORD_TEXTS.detected : CHORD_TEXTS.ambiguous,
    rms,
    candidate: best.key,
    score: best.score,
    margin,
    purity: best.purity,
    noteEvidence: best.present.map((v) => Math.round(v * 100)),
    ranking: ranked.map(({ key, score }) => ({ key, score })),
  };
}
