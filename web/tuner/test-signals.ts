// Synthetic frames for the detector tests and the bench.

export interface Partial {
  hz: number;
  amp: number;
  phase?: number;
}

export function partials(count: number, sampleRate: number, parts: readonly Partial[]): Float32Array {
  const out = new Float32Array(count);
  for (const { hz, amp, phase = 0 } of parts) {
    const step = (2 * Math.PI * hz) / sampleRate;
    for (let i = 0; i < count; i++) out[i] += amp * Math.sin(step * i + phase);
  }
  return out;
}

export function tone(hz: number, sampleRate: number, count: number, amp = 0.5): Float32Array {
  return partials(count, sampleRate, [{ hz, amp }]);
}

export function midiHz(midi: number): number {
  return 440 * 2 ** ((midi - 69) / 12);
}

/** A plucked-string-like note: partials 1 … count, each weaker by 1/h. */
export function stringNote(midi: number, amp: number, count = 5, phase = 0): Partial[] {
  return Array.from({ length: count }, (_, i) => ({
    hz: midiHz(midi) * (i + 1),
    amp: amp / (i + 1),
    phase: phase * (i + 1),
  }));
}

/** Deterministic noise in -amp … amp (xorshift), so that failures reproduce. */
export function noise(count: number, amp: number, seed = 1): Float32Array {
  const out = new Float32Array(count);
  let s = seed >>> 0 || 1;
  for (let i = 0; i < count; i++) {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    out[i] = ((s >>> 0) / 2 ** 32 - 0.5) * 2 * amp;
  }
  return out;
}
