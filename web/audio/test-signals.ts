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

export interface PluckedNote {
  /** Seconds from the first sample. */
  time: number;
  midi: number;
  /** Peak level of the fundamental; 0.3 when absent. */
  amp?: number;
}

/**
 * A monophonic line of plucked strings: harmonics 1 … 10 at 1/h, slightly sharp as real strings are,
 * the upper ones dying faster, a short noisy attack, each note damped within 30 ms when the next one
 * starts, over a faint hiss. Deterministic for a given `seed`.
 */
export function pluckedLine(notes: readonly PluckedNote[], sampleRate: number, seconds: number, seed = 1): Float32Array {
  const out = noise(Math.round(seconds * sampleRate), 0.002, seed);
  const burst = noise(Math.round(0.012 * sampleRate), 1, seed + 7);
  const order = [...notes].sort((a, b) => a.time - b.time);
  order.forEach((note, n) => {
    const start = Math.round(note.time * sampleRate);
    const stop = n + 1 < order.length ? Math.round(order[n + 1].time * sampleRate) : out.length;
    const end = Math.min(out.length, stop + Math.round(0.03 * sampleRate));
    const amp = note.amp ?? 0.3;
    const f0 = midiHz(note.midi);
    // Low strings ring longer.
    const ring = 0.4 + 2.4 * (82 / f0);
    for (let h = 1; h <= 10 && h * f0 < sampleRate / 2.5; h++) {
      const hz = h * f0 * Math.sqrt(1 + 0.00008 * h * h);
      const step = (2 * Math.PI * hz) / sampleRate;
      const decay = 1 / (sampleRate * (ring / (1 + 0.5 * (h - 1))));
      const a = amp / h;
      for (let i = Math.max(0, start); i < end; i++) {
        const t = i - start;
        const damp = i < stop ? 1 : 1 - (i - stop) / (end - stop);
        const rise = Math.min(1, t / (0.002 * sampleRate));
        out[i] += a * rise * damp * Math.exp(-t * decay) * Math.sin(step * t + h);
      }
    }
    for (let t = 0; t < burst.length && start + t < out.length; t++) {
      if (start + t >= 0) out[start + t] += amp * 0.3 * burst[t] * (1 - t / burst.length);
    }
  });
  return out;
}
