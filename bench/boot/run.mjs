// Boot cost in headless Chromium against the real launcher: time from navigation start to the end of
// init() (the splash's fixed hold comes after it, so it is left out), over repeated fresh loads, next to
// the load of a bare page from the same server as the baseline; and the size of index.html.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const root = resolve(import.meta.dirname, '..', '..');
const RUNS = Number(process.env.RUNS ?? 15);
const URL = 'http://127.0.0.1:48219/';

const launcher = spawn(join(root, 'build/launcher/vonka'), [], { env: { ...process.env, VONKA_NO_BROWSER: '1', DISPLAY: '' } });
await new Promise((ready) => launcher.stdout.on('data', (d) => d.toString().includes(URL) && ready()));

const profile = mkdtempSync(join(tmpdir(), 'vonka-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
await context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
const page = context.pages()[0] ?? (await context.newPage());

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const boot = [];
const bare = [];
try {
  for (let i = 0; i < RUNS; i++) {
    await page.goto(URL);
    await page.waitForFunction(() => performance.getEntriesByName('vonka:init-done').length > 0);
    boot.push(await page.evaluate(() => performance.getEntriesByName('vonka:init-done')[0].startTime));
    await page.goto(URL + 'bench-baseline-404');
    bare.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  launcher.kill();
}

const b = median(boot);
const base = median(bare);
console.log(`runs: ${RUNS}`);
console.log(`navigation → init() done: median ${b.toFixed(1)} ms (bare page load ${base.toFixed(1)} ms, ratio ${(b / base).toFixed(2)})`);
console.log(`index.html: ${statSync(join(root, 'build/web/index.html')).size} bytes`);
