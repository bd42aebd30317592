// A Web Audio low-pass biquad run over a whole buffer once, so a voice whose tone never changes can
// carry it in its cached buffer instead of a filter node per note. The coefficients are the Web Audio
// ones (Q in dB); the recursion keeps its state in doubles and rounds each output to a float, as the
// browser's filter does, so the baked buffer matches the node's output to float rounding.

export interface Biquad {
  b0: number;
  b1: number;
  b2: number;
  a1: number;
  a2: number;
}

/** A BiquadFilterNode of type "lowpass" at `frequency` Hz with `q` dB of resonance, normalized by a0. */
export function lowpassBiquad(frequency: number, q: number, sampleRate: number): Biquad {
  const cutoff = Math.min(1, Math.max(0, frequency / (sampleRate / 2)));
  if (cutoff === 1) return { b0: 1, b1: 0, b2: 0, a1: 0, a2: 0 };
  if (cutoff === 0) return { b0: 0, b1: 0, b2: 0, a1: 0, a2: 0 };
  const theta = Math.PI * cutoff;
  const alpha = Math.sin(theta) / (2 * 10 ** (q / 20));
  const cosw = Math.cos(theta);
  const beta = (1 - cosw) / 2;
  const a0 = 1 + alpha;
  return { b0: beta / a0, b1: (2 * beta) / a0, b2: beta / a0, a1: (-2 * cosw) / a0, a2: (1 - alpha) / a0 };
}

/** `input` through the filter from rest. */
export function biquadFiltered(input: Float32Array, { b0, b1, b2, a1, a2 }: Biquad): Float32Array<ArrayBuffer> {
  const out = new Float32Array(input.length);
  let x1 = 0;
  let x2 = 0;
  let y1 = 0;
  let y2 = 0;
  for (let i = 0; i < input.length; i++) {
    const x = input[i];
    const y = Math.fround(b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2);
    out[i] = y;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
  }
  return out;
}
