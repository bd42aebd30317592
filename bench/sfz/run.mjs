// SFZ reading bench: time to read one long line without "=" (the worst case of a backtracking opcode
// pattern) and an ordinary bank of the same size, at growing sizes. Each read is set against a baseline
// run side by side: one pass over the same text that looks at every character. A flat read ÷ baseline
// ratio means the reader is linear.
// Usage: node bench/sfz/run.mjs   (prints ratios; no thresholds)
import { fileURLToPath } from 'node:url';
import { importBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const SIZES = [10_000, 40_000, 160_000, 640_000];
const ROUNDS = 9;

const TEXTS = {
  'one line, no "="': (n) => 'a'.repeat(n),
  'ordinary bank': (n) => {
    const region = '<region> sample="Samples/E2 soft.flac" pitch_keycenter=e2 lovel=1 hivel=53 // soft\n';
    return region.repeat(Math.ceil(n / region.length)).slice(0, n);
  },
};

function baseline(text) {
  let words = 0;
  for (let i = 0; i < text.length; i++) if (/[A-Za-z0-9_]/.test(text[i])) words++;
  return words;
}

function medians(read, base, repeat) {
  const times = [[], []];
  for (let round = -2; round < ROUNDS; round++) {
    [read, base].forEach((run, which) => {
      const start = performance.now();
      for (let r = 0; r < repeat; r++) run();
      if (round >= 0) times[which].push((performance.now() - start) / repeat);
    });
  }
  return times.map((list) => list.sort((a, b) => a - b)[list.length >> 1]);
}

console.log(`SFZ reading (median of ${ROUNDS} rounds)`);
console.log('  text                  chars     read ms   baseline ms   read ÷ baseline');
for (const [name, make] of Object.entries(TEXTS)) {
  for (const n of SIZES) {
    const text = make(n);
    const repeat = Math.max(1, Math.round(200_000 / n));
    const [read, base] = medians(() => m.realParseSfz(text), () => baseline(text), repeat);
    console.log(`  ${name.padEnd(18)} ${String(n).padStart(8)} ${read.toFixed(3).padStart(11)} ${base.toFixed(3).padStart(13)} ${(read / base).toFixed(2).padStart(17)}`);
  }
}
