// Event-building bench: time to build the accompaniment plan of queues of 24, 512 and 2048 entries.
// Building allocates one record per event, and allocation alone grows faster than linearly once the
// records outgrow the young heap, so each build is set against a baseline run side by side: making
// the same number of bare event records. A flat build ÷ baseline ratio means the build is linear.
// Usage: node bench/transport/build-events.mjs   (prints ratios; no thresholds)
import { fileURLToPath } from 'node:url';
import { importBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const SIZES = [24, 512, 2048];
const LENGTHS = [0.5, 1, 2, 3, 4, 6, 8, 12, 16];
const ROUNDS = 21;
const settings = m.cleanRhythmSettings({ style: 'reggae', drumsDuringRests: true });

function queue(n) {
  return Array.from({ length: n }, (_, i) => ({
    chord: i % 11 === 5 ? { rest: true } : { root: (i * 7) % 12, quality: i % 3 ? 'maj' : 'min' },
    beats: LENGTHS[i % LENGTHS.length],
  }));
}

function bareRecords(count) {
  const events = [];
  for (let i = 0; i < count; i++) events.push({ beat: i / 2, kind: 'hat', index: i, energy: 1 });
  return events;
}

/**
 * Median times (ms) of one build and of one baseline call; the two alternate round by round so that
 * load from elsewhere on the machine weighs on both alike.
 */
function medians(build, baseline, size) {
  const repeat = Math.max(1, Math.round(20000 / size));
  const times = [[], []];
  for (let round = -3; round < ROUNDS; round++) {
    [build, baseline].forEach((run, which) => {
      const start = performance.now();
      for (let r = 0; r < repeat; r++) run();
      if (round >= 0) times[which].push((performance.now() - start) / repeat);
    });
  }
  return times.map((list) => list.sort((a, b) => a - b)[list.length >> 1]);
}

const results = SIZES.map((n) => {
  const q = queue(n);
  const events = m.k33BuildRhythmEvents(q, settings, {}).events.length;
  const [build, baseline] = medians(() => m.k33BuildRhythmEvents(q, settings, {}), () => bareRecords(events), n);
  return { n, events, build, baseline };
});
const [base] = results;
console.log(`event building (reggae, drums in rests, median of ${ROUNDS} rounds)`);
console.log('  entries   events   build ms   baseline ms   build ÷ baseline   size ratio   build time ratio');
for (const r of results) {
  console.log(
    `  ${String(r.n).padStart(7)} ${String(r.events).padStart(8)} ${r.build.toFixed(4).padStart(10)} ${r.baseline.toFixed(4).padStart(13)} ${(r.build / r.baseline).toFixed(2).padStart(18)} ${(r.n / base.n).toFixed(1).padStart(12)} ${(r.build / base.build).toFixed(1).padStart(18)}`,
  );
}
