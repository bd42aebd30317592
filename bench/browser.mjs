// The real launcher serving the built page, and Debian's Chromium in a fresh profile, for the benches
// that measure the page. Run them under scripts/isolated.sh so the launcher's fixed port is their own.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const PAGE_URL = 'http://127.0.0.1:48219/';
const LAUNCHER = resolve(import.meta.dirname, '..', 'build', 'launcher', 'vonka');
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

/** Starts the launcher without a browser and resolves once it prints the page's address. */
function startLauncher() {
  const launcher = spawn(LAUNCHER, [], { env: { ...process.env, VONKA_NO_BROWSER: '1', DISPLAY: '' }, stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((ready, fail) => {
    let out = '';
    let err = '';
    launcher.stdout.on('data', (chunk) => {
      out += chunk.toString();
      if (out.includes(PAGE_URL)) ready(launcher);
    });
    launcher.stderr.on('data', (chunk) => (err += chunk.toString()));
    launcher.once('error', fail);
    launcher.once('exit', (code) => fail(new Error(`launcher ended (${code}) before serving: ${err}`)));
  });
}

/** The launcher and a headless Chromium page; `extraArgs` adds Chromium flags. close() ends both. */
export async function openLauncherPage(extraArgs = []) {
  const launcher = await startLauncher();
  const profile = mkdtempSync(join(tmpdir(), 'vonka-bench-'));
  try {
    const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args: [...FLAGS, ...extraArgs] });
    const page = context.pages()[0] ?? (await context.newPage());
    return {
      launcher,
      context,
      page,
      async close() {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
        launcher.kill();
      },
    };
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    launcher.kill();
    throw error;
  }
}
