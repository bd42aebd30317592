// The difference function summed term by term: the reference that the FFT form is checked
// and timed against (tests and bench only; the page uses `yinDifference`).

export function yinDifferenceDirect(x: Float64Array, maxLag: number, out: Float64Array): void {
  const w = x.length - maxLag;
  for (let tau = 1; tau <= maxLag; tau++) {
    let d = 0;
    for (let j = 0; j < w; j++) {
      const diff = x[j] - x[j + tau];
      d += diff * diff;
    }
    out[tau] = d;
  }
}
