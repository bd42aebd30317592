// Boot cost in headless Chromium against the real launcher: time from navigation start to the end of
// init() (the splash's fixed hold comes after it, so it is left out), over repeated fresh loads, next to
// the load of a bare page from the same server as the baseline; and the size of index.html.
// Usage: bash scripts/isolated.sh node bench/boot/run.mjs   (RUNS=15 by default; prints ratios, no thresholds)
import { statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openLauncherPage, PAGE_URL } from '../browser.mjs';

const root = resolve(import.meta.dirname, '..', '..');
const RUNS = Number(process.env.RUNS ?? 15);

const browser = await openLauncherPage();
const { context, page } = browser;
await context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const boot = [];
const bare = [];
try {
  for (let i = 0; i < RUNS; i++) {
    await page.goto(PAGE_URL);
    await page.waitForFunction(() => performance.getEntriesByName('vonka:init-done').length > 0);
    boot.push(await page.evaluate(() => performance.getEntriesByName('vonka:init-done')[0].startTime));
    // The work after init() (idle draws, post-init setups) must not delay the bare page's navigation.
    await page.waitForSelector('#start-splash', { state: 'detached' });
    await page.goto(PAGE_URL + 'bench-baseline-404');
    bare.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
  }
} finally {
  await browser.close();
}

const b = median(boot);
const base = median(bare);
console.log(`runs: ${RUNS}`);
console.log(`navigation → init() done: median ${b.toFixed(1)} ms (bare page load ${base.toFixed(1)} ms, ratio ${(b / base).toFixed(2)})`);
console.log(`index.html: ${statSync(join(root, 'build/web/index.html')).size} bytes`);
