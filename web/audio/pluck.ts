// Plucked-string synthesis: a damped ring of noise shaped by the pluck position, a pick transient and a
// body resonator. Its own generator makes every note reproducible, sample for sample.
import { attackKind, instrumentModel } from './instruments';
import { midiHz } from './midi';

/** The voice-cache key of a note: instrument, MIDI number, attack. */
export function pluckKey(instrument: string, midi: number, attack: string): string {
  return `${instrument}:${midi}:${attack || 'natural'}`;
}

/** The note's noise generator: draws from −1 up to 1, seeded from the note and its key. */
export function pluckRandom(midi: number, instrument: string, key: string): () => number {
  let seed = (Math.imul(midi + 137, 1103515245) ^ Math.imul(instrument.length, 12345) ^ Math.imul(key.length, 67347)) >>> 0;
  return () => {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return (seed / 4294967296) * 2 - 1;
  };
}

/** One synthesized note at sample rate `sr`, mono. */
export function synthesizePluck(sr: number, midi: number, instrument: string, attack: string): Float32Array<ArrayBuffer> {
  const model = instrumentModel(instrument);
  const kind = attackKind(attack);
  const draw = pluckRandom(midi, instrument, pluckKey(instrument, midi, attack));
  const n = Math.round(sr * model.decay);
  // The pitch is not tuned finer than a whole sample of ring.
  const L = Math.max(4, Math.round(sr / midiHz(midi)));

  const ring = new Float64Array(L);
  const P = model.pluckPosition;
  let noise = 0;
  for (let i = 0; i < L; i++) {
    const p = i / L;
    const shape = p < P ? p / P : (1 - p) / (1 - P);
    noise = 0.68 * noise + 0.32 * draw();
    ring[i] = (2 * shape - 1) * (0.41 + 0.19 * kind.brightness) + noise * model.brightness * kind.brightness * 0.32;
  }

  const omega = (2 * Math.PI * model.body) / sr;
  const a = 2 * Math.cos(omega) * 0.991;
  const loss = 0.991 * 0.991;
  const K = Math.max(1, Math.round(sr * model.pickNoise));
  const fade = 0.11 * sr;
  const onset = 0.0015 * sr;
  let lowpass = 0;
  let previous = 0;
  let body = 0;
  let previousBody = 0;
  let pick = 0;

  const out = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    // In place and in index order: the last element of a pass averages with the already-updated first.
    const p = i % L;
    const v = ring[p];
    ring[p] = (0.52 * v + 0.48 * ring[(p + 1) % L]) * model.damping;
    lowpass = 0.18 * lowpass + 0.82 * v;
    let y = 0.87 * lowpass + 0.13 * previous;
    previous = y;
    // Added after `previous` was taken, so the transient does not feed the smoothing.
    if (i < K) {
      pick = 0.42 * pick + 0.58 * draw();
      y += pick * model.pick * kind.pick * (1 - i / K) ** 2;
    }
    const next = a * body - loss * previousBody + y * (1 - loss) * 0.045;
    previousBody = body;
    body = next;
    let x = y + model.bodyMix * body;
    if (model.saturate) x = model.saturate(x);
    const tail = Math.min(1, (n - i) / fade);
    const ramp = Math.min(1, i / onset);
    out[i] = Math.max(-1, Math.min(1, x * tail * ramp * kind.amplitude));
  }
  return out;
}
