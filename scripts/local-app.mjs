// The app as outside tools see it: the real launcher on its fixed port, and Debian's headless Chromium with
// the flags this machine needs (no sandbox as root, no background network). Shared by the browser tests,
// the benches and the artwork renderer. The headless shell is the same engine without the desktop browser
// around it: a page load costs about a third of the CPU time that full Chromium's headless mode spends.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const PAGE_URL = 'http://127.0.0.1:48219/';
const LAUNCHER = resolve(import.meta.dirname, '..', 'build', 'launcher', 'vonka');

export const CHROMIUM = {
  executablePath: '/usr/bin/chromium-headless-shell',
  headless: true,
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

/** Starts the launcher without opening a browser and resolves once it serves the page. */
export async function startLauncher() {
  const child = spawn(LAUNCHER, [], {
    env: { ...process.env, VONKA_NO_BROWSER: '1', DISPLAY: '' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const exited = new Promise((done) => child.once('exit', (code) => done(code)));
  await new Promise((ready, fail) => {
    let out = '';
    let err = '';
    child.stdout.on('data', (chunk) => {
      out += chunk.toString();
      if (out.includes(PAGE_URL)) ready();
    });
    child.stderr.on('data', (chunk) => (err += chunk.toString()));
    child.once('error', fail);
    void exited.then((code) => fail(new Error(`launcher ended (${code}) before serving: ${err}`)));
  });
  return {
    process: child,
    exited,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill('SIGTERM');
        await exited;
      }
    },
  };
}

/** Headless Chromium without a profile of its own: each `newContext()` is a fresh, isolated session. */
export function openBrowser(extraArgs = []) {
  return chromium.launch({ ...CHROMIUM, args: [...CHROMIUM.args, ...extraArgs] });
}

/** Chromium in a fresh profile; `extraArgs` adds flags such as the fake microphone. */
export async function openProfile(extraArgs = [], viewport = { width: 1280, height: 900 }) {
  const profile = mkdtempSync(join(tmpdir(), 'vonka-profile-'));
  try {
    const context = await chromium.launchPersistentContext(profile, { ...CHROMIUM, args: [...CHROMIUM.args, ...extraArgs], viewport });
    const page = context.pages()[0] ?? (await context.newPage());
    return {
      context,
      page,
      async close() {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      },
    };
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
}
