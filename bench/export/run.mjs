// Export bench: plans of 15, 30, 60, 120 and 180 s of accompaniment (Do Sol Lam Fa, guitar, bass and
// drums, 90 BPM) exported through the export path in headless Chromium against the real launcher:
// render time, real-time ratio, cost per second of music, and that cost against the 15 s plan's. The
// same plans rendered with every voice made up front run beside them, up to UPFRONT_MAX seconds.
// Goal: ≥ 50× real time at 180 s, and a flat cost (the 180 s plan within 1.3× the 15 s one's cost/s).
// On a shared machine the wall time mostly measures the wait for a core: the CPU time of the browser's
// processes (all of this bench's descendants) is printed beside it and tells the work itself.
// Usage: bash scripts/isolated.sh node bench/export/run.mjs   (ROUNDS=3 by default; prints, no thresholds)
// BASE=DIR also loads DIR's probe (another checkout, e.g. from `git archive`) into the same page: its ways
// are named base:WAY and take their turns beside this tree's, for a before/after in one run.
import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openLauncherPage, PAGE_URL } from '../browser.mjs';
import { pageBundle } from '../import-bundle.mjs';

const LENGTHS = [15, 30, 60, 120, 180];
const ROUNDS = Number(process.env.ROUNDS ?? 3);
const UPFRONT_MAX = Number(process.env.UPFRONT_MAX ?? 60);
// lazy: the export path (lazy:S with stops every S seconds); upFront: every voice made first.
const WAYS = (process.env.WAYS ?? 'lazy,upFront').split(',');
const BASE = process.env.BASE;
if (BASE) WAYS.push(...WAYS.map((way) => `base:${way}`));

/** CPU ms used so far by this process's descendants (Linux /proc, 100 ticks a second). */
function descendantsCpuMs() {
  const parent = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {
      // Gone meanwhile.
    }
  }
  let sum = 0;
  for (const [pid, used] of ticks) {
    let p = parent.get(pid);
    while (p && p !== process.pid) p = parent.get(p);
    if (p === process.pid) sum += used;
  }
  return sum * 10;
}

const probe = await pageBundle(fileURLToPath(new URL('probe.ts', import.meta.url)));
const baseProbe = BASE && (await pageBundle(`${BASE}/bench/export/probe.ts`));
const browser = await openLauncherPage();
const rows = [];
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
try {
  await browser.context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
  await browser.page.goto(PAGE_URL);
  await browser.page.waitForSelector('#start-splash', { state: 'detached', timeout: 15000 });
  if (baseProbe) {
    await browser.page.addScriptTag({ content: baseProbe });
    await browser.page.evaluate(() => (window.vonkaExportProbeBase = window.vonkaExportProbe));
  }
  await browser.page.addScriptTag({ content: probe });
  const run = async (seconds, way) => {
    const base = way.startsWith('base:');
    const [name, step] = way.replace(/^base:/, '').split(':');
    const cpuBefore = descendantsCpuMs();
    const report = await browser.page.evaluate(
      ([s, w, t, b]) => (b ? window.vonkaExportProbeBase : window.vonkaExportProbe).exportPlan(s, w, t),
      [seconds, name, step ? Number(step) : undefined, base],
    );
    return { ...report, cpuMs: descendantsCpuMs() - cpuBefore };
  };
  for (const way of WAYS.filter((w) => !w.includes('upFront'))) await run(15, way);
  for (const seconds of LENGTHS) {
    const ways = WAYS.filter((way) => !way.includes('upFront') || seconds <= UPFRONT_MAX);
    const reports = Object.fromEntries(ways.map((way) => [way, []]));
    // The ways take turns, so a change in the machine's load falls on all of them.
    for (let round = 0; round < ROUNDS; round++) {
      for (const way of ways) {
        const report = await run(seconds, way);
        if (!(report.peak > 0)) throw new Error('the export came out silent');
        reports[way].push(report);
      }
    }
    for (const way of ways) {
      const list = reports[way];
      rows.push({
        seconds, way, ms: median(list.map((r) => r.renderMs)), scheduleMs: median(list.map((r) => r.scheduleMs)),
        encodeMs: median(list.map((r) => r.encodeMs)), cpuMs: median(list.map((r) => r.cpuMs)), music: list[0].musicSeconds, events: list[0].events,
      });
    }
  }
} finally {
  await browser.close();
}

const base = {};
console.log(`WAV export through the export path (22.05 kHz stereo, median of ${ROUNDS})`);
console.log('                                   ------------------- wall time -------------------   ------------- CPU time -------------');
console.log('  music s   way          events  render ms  voices ms  WAV ms  × real time  ms/s  ÷ 15 s   CPU ms  × real time  ms/s  ÷ 15 s');
const cpuBase = {};
for (const r of rows) {
  const cost = r.ms / r.music;
  const cpuCost = r.cpuMs / r.music;
  base[r.way] ??= cost;
  cpuBase[r.way] ??= cpuCost;
  console.log(
    `  ${r.music.toFixed(1).padStart(7)}   ${r.way.padEnd(12)} ${String(r.events).padStart(6)} ${r.ms.toFixed(0).padStart(10)} ${r.scheduleMs.toFixed(0).padStart(10)} ${r.encodeMs.toFixed(0).padStart(7)} ${((r.music * 1000) / r.ms).toFixed(1).padStart(12)} ${cost.toFixed(1).padStart(5)} ${(cost / base[r.way]).toFixed(2).padStart(7)} ${r.cpuMs.toFixed(0).padStart(8)} ${((r.music * 1000) / r.cpuMs).toFixed(1).padStart(12)} ${cpuCost.toFixed(1).padStart(5)} ${(cpuCost / cpuBase[r.way]).toFixed(2).padStart(7)}`,
  );
}
