// Export bench: plans of 15, 30, 60, 120 and 180 s of accompaniment (Do Sol Lam Fa, guitar, bass and
// drums, 90 BPM) exported through the export path in headless Chromium against the real launcher:
// render time, real-time ratio, cost per second of music, and that cost against the 15 s plan's. The
// same plans rendered with every voice made up front run beside them, up to UPFRONT_MAX seconds.
// Goal: ≥ 50× real time at 180 s, and a flat cost (the 180 s plan within 1.3× the 15 s one's cost/s).
// Usage: bash scripts/isolated.sh node bench/export/run.mjs   (ROUNDS=3 by default; prints, no thresholds)
import { fileURLToPath } from 'node:url';
import { openLauncherPage, PAGE_URL } from '../browser.mjs';
import { pageBundle } from '../import-bundle.mjs';

const LENGTHS = [15, 30, 60, 120, 180];
const ROUNDS = Number(process.env.ROUNDS ?? 3);
const UPFRONT_MAX = Number(process.env.UPFRONT_MAX ?? 60);

const probe = await pageBundle(fileURLToPath(new URL('probe.ts', import.meta.url)));
const browser = await openLauncherPage();
const rows = [];
try {
  await browser.context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
  await browser.page.goto(PAGE_URL);
  await browser.page.waitForSelector('#start-splash', { state: 'detached', timeout: 15000 });
  await browser.page.addScriptTag({ content: probe });
  const run = (seconds, upFront) => browser.page.evaluate(([s, u]) => window.vonkaExportProbe.exportPlan(s, u), [seconds, upFront]);
  await run(15, false);
  for (const seconds of LENGTHS) {
    for (const upFront of [false, true]) {
      if (upFront && seconds > UPFRONT_MAX) continue;
      const times = [];
      let report;
      for (let round = 0; round < ROUNDS; round++) {
        report = await run(seconds, upFront);
        if (!(report.peak > 0)) throw new Error('the export came out silent');
        times.push(report.renderMs);
      }
      times.sort((a, b) => a - b);
      rows.push({ seconds, upFront, ms: times[times.length >> 1], music: report.musicSeconds, events: report.events });
    }
  }
} finally {
  await browser.close();
}

const base = { false: null, true: null };
console.log(`WAV export through the export path (22.05 kHz stereo, median of ${ROUNDS})`);
console.log('  music s   voices      events   render ms   × real time   ms per s of music   ÷ 15 s cost');
for (const r of rows) {
  const cost = r.ms / r.music;
  base[r.upFront] ??= cost;
  console.log(
    `  ${r.music.toFixed(1).padStart(7)}   ${(r.upFront ? 'up front' : 'lazy').padEnd(8)} ${String(r.events).padStart(8)} ${r.ms.toFixed(0).padStart(11)} ${((r.music * 1000) / r.ms).toFixed(1).padStart(13)} ${cost.toFixed(2).padStart(19)} ${(cost / base[r.upFront]).toFixed(2).padStart(13)}`,
  );
}
