// Boot cost in headless Chromium against the real launcher: time from navigation start to the end of
// init() (the splash's fixed hold comes after it, so it is left out), over repeated fresh loads, next to
// the load of a bare page from the same server as the baseline; then the rest of the boot, from the end
// of init() to the end of the setups that run before the splash closes; and the size of index.html.
// Wall time swings by a quarter between runs on a shared machine, so a second pass traces each load and
// counts the renderer main thread's CPU time over the same span (the bare page's: its whole load).
// Usage: bash scripts/isolated.sh node bench/boot/run.mjs   (RUNS=15 by default; prints ratios, no thresholds)
import { statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openLauncherPage, PAGE_URL } from '../browser.mjs';
import { mainThreadMs } from './main-thread.mjs';

const root = resolve(import.meta.dirname, '..', '..');
const RUNS = Number(process.env.RUNS ?? 15);
const BARE_URL = PAGE_URL + 'bench-baseline-404';

const browser = await openLauncherPage();
const { context, page } = browser;
await context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
const cdp = await context.newCDPSession(page);

const marked = (name) => page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, name);
const mark = (name) => page.evaluate((name) => performance.getEntriesByName(name)[0].startTime, name);
// The splash's close must not overlap the next navigation.
const splashGone = () => page.waitForSelector('#start-splash', { state: 'detached' });

async function traced(load) {
  const events = [];
  const collect = (e) => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', { categories: 'toplevel,blink.user_timing', transferMode: 'ReportEvents' });
  await load();
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  return events;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const wall = { boot: [], bare: [], after: [] };
const cpu = { boot: [], bare: [], after: [] };
try {
  for (let i = 0; i < RUNS; i++) {
    await page.goto(PAGE_URL);
    await marked('vonka:boot-done');
    const [init, boot] = [await mark('vonka:init-done'), await mark('vonka:boot-done')];
    wall.boot.push(init);
    wall.after.push(boot - init);
    await splashGone();
    await page.goto(BARE_URL);
    wall.bare.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
  }
  for (let i = 0; i < RUNS; i++) {
    const events = await traced(async () => {
      await page.goto(PAGE_URL);
      await marked('vonka:boot-done');
    });
    cpu.boot.push(mainThreadMs(events, 'vonka:init-done'));
    cpu.after.push(mainThreadMs(events, 'vonka:boot-done', 'vonka:init-done'));
    await splashGone();
    cpu.bare.push(mainThreadMs(await traced(() => page.goto(BARE_URL))));
  }
} finally {
  await browser.close();
}

const line = (label, { boot, bare }) => {
  const [b, base] = [median(boot), median(bare)];
  return `${label}: median ${b.toFixed(1)} ms (bare page ${base.toFixed(1)} ms, ratio ${(b / base).toFixed(2)})`;
};
console.log(`runs: ${RUNS}`);
console.log(line('navigation → init() done, wall time', wall));
console.log(line('renderer main thread CPU over the same span', cpu));
console.log(`init() done → boot done (setups before the splash closes): median wall ${median(wall.after).toFixed(1)} ms, main thread CPU ${median(cpu.after).toFixed(1)} ms`);
console.log(`index.html: ${statSync(join(root, 'build/web/index.html')).size} bytes`);
