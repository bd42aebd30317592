// In-place iterative radix-2 complex FFT, without scaling.

export type FloatArray = Float32Array | Float64Array;

export interface FftTables {
  /** cos(2πk/n) and sin(2πk/n) for k < n/2. */
  cos: Float64Array;
  sin: Float64Array;
  /** Bit-reversed index of each position. */
  reversed: Uint32Array;
}

// Only a few sizes are ever used (4096 and 2048 for pitch, 16384 for chords).
const tables = new Map<number, FftTables>();

export function fftTables(n: number): FftTables {
  let t = tables.get(n);
  if (!t) {
    const cos = new Float64Array(n >> 1);
    const sin = new Float64Array(n >> 1);
    for (let k = 0; k < n >> 1; k++) {
      cos[k] = Math.cos((2 * Math.PI * k) / n);
      sin[k] = Math.sin((2 * Math.PI * k) / n);
    }
    const reversed = new Uint32Array(n);
    for (let i = 1, j = 0; i < n; i++) {
      let bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      reversed[i] = j;
    }
    t = { cos, sin, reversed };
    tables.set(n, t);
  }
  return t;
}

/** Transforms (re, im) in place; `inverse` flips the sign of the exponent (the caller divides by n). */
export function fftInPlace(re: FloatArray, im: FloatArray, inverse = false): void {
  const n = re.length;
  if (n !== im.length || n === 0 || (n & (n - 1)) !== 0) {
    throw new RangeError('FFT size must be a power of two');
  }
  const { cos, sin, reversed } = fftTables(n);
  for (let i = 1; i < n; i++) {
    const j = reversed[i];
    if (i < j) {
      const tr = re[i];
      re[i] = re[j];
      re[j] = tr;
      const ti = im[i];
      im[i] = im[j];
      im[j] = ti;
    }
  }
  const sign = inverse ? 1 : -1;
  for (let len = 2; len <= n; len <<= 1) {
    const half = len >> 1;
    const stride = n / len;
    for (let start = 0; start < n; start += len) {
      for (let k = 0, t = 0; k < half; k++, t += stride) {
        const cr = cos[t];
        const ci = sign * sin[t];
        const a = start + k;
        const b = a + half;
        const tr = re[b] * cr - im[b] * ci;
        const ti = re[b] * ci + im[b] * cr;
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
}
