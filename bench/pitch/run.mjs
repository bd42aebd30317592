// Pitch bench: the YIN detector against pitchy (McLeod) on the same 4096-sample frames,
// the FFT difference function against the direct sum, and one chord analysis.
// Usage: node bench/pitch/run.mjs   (prints per-call costs and ratios; no thresholds)
import { fileURLToPath } from 'node:url';
import { importBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const RATE = 48000;
const SIZE = 4096;
const ROUNDS = 15;

// Guitar-range notes with partials and a little noise, plus a few noise-only frames.
const frames = [];
for (let midi = 40; midi <= 84; midi += 3) {
  const frame = m.partials(SIZE, RATE, m.stringNote(midi, 0.25, 5, midi / 7));
  const hiss = m.noise(SIZE, 0.01, midi);
  for (let i = 0; i < SIZE; i++) frame[i] += hiss[i];
  frames.push({ midi, frame });
}
for (let seed = 1; seed <= 4; seed++) frames.push({ midi: null, frame: m.noise(SIZE, 0.3, seed) });

/** Median over rounds of the mean time per call (µs); the candidates run interleaved. */
function compare(candidates, inputs) {
  const times = candidates.map(() => []);
  for (let round = -2; round < ROUNDS; round++) {
    candidates.forEach(([, fn], c) => {
      const start = performance.now();
      for (const input of inputs) fn(input);
      if (round >= 0) times[c].push(((performance.now() - start) * 1000) / inputs.length);
    });
  }
  return times.map((t) => t.sort((a, b) => a - b)[t.length >> 1]);
}

const pitchy = m.PitchDetector.forFloat32Array(SIZE);
const [yin, mcleod] = compare(
  [
    ['tunerDetectPitch', (f) => m.tunerDetectPitch(f.frame, RATE)],
    ['pitchy', (f) => pitchy.findPitch(f.frame, RATE)],
  ],
  frames,
);

const maxLag = Math.floor(RATE / 65);
const x64 = frames.map((f) => Float64Array.from(f.frame));
const out = new Float64Array(maxLag + 1);
const [viaFft, direct] = compare(
  [
    ['fft', (x) => m.yinDifference(x, maxLag, out)],
    ['direct', (x) => m.yinDifferenceDirect(x, maxLag, out)],
  ],
  x64,
);

const chords = [
  [40, 47, 52, 55, 59, 64],
  [45, 52, 57, 60, 64],
  [50, 57, 62, 66],
].map((midis) => m.partials(16384, RATE, midis.flatMap((n, i) => m.stringNote(n, 0.12, 5, i))));
const [chord] = compare([['analyse', (f) => m.analyse(f, RATE)]], chords);

let agree = 0;
let tonal = 0;
for (const { midi, frame } of frames) {
  if (midi === null) continue;
  tonal++;
  const ours = m.tunerDetectPitch(frame, RATE);
  const [theirs, clarity] = pitchy.findPitch(frame, RATE);
  if (ours && clarity > 0.9 && Math.abs(1200 * Math.log2(ours.hz / theirs)) < 5) agree++;
}

const us = (v) => `${v.toFixed(1)} µs`;
console.log(`pitch frame (4096 samples, 48 kHz, ${frames.length} frames, median of ${ROUNDS} rounds)`);
console.log(`  tunerDetectPitch      ${us(yin)}`);
console.log(`  pitchy findPitch      ${us(mcleod)}`);
console.log(`  ratio ours / pitchy   ${(yin / mcleod).toFixed(2)}`);
console.log(`  agreement within 5 cents on tonal frames: ${agree}/${tonal}`);
console.log('difference function (738 lags)');
console.log(`  FFT form              ${us(viaFft)}`);
console.log(`  direct sum            ${us(direct)}`);
console.log(`  ratio FFT / direct    ${(viaFft / direct).toFixed(3)}`);
console.log(`chord analyse (16384 samples)  ${us(chord)}`);
