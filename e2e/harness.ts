// Browser harness: the real launcher serving the built page, and Debian's Chromium driven by
// playwright-core with a fresh profile for every test.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium, type BrowserContext, type Page } from 'playwright-core';

export const ROOT_URL = 'http://127.0.0.1:48219/';
export const LAUNCHER = resolve(import.meta.dirname, '..', 'build', 'launcher', 'vonka');

const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export interface Launcher {
  process: ChildProcess;
  /** Resolves with the exit code once the process has ended. */
  exited: Promise<number | null>;
  stop(): Promise<void>;
}

/** Starts the launcher without a browser and waits for its ready line. */
export async function startLauncher(): Promise<Launcher> {
  const child = spawn(LAUNCHER, [], {
    env: { ...process.env, VONKA_NO_BROWSER: '1', DISPLAY: '' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const exited = new Promise<number | null>((done) => child.once('exit', (code) => done(code)));
  await new Promise<void>((ready, fail) => {
    let out = '';
    child.stdout!.on('data', (chunk: Buffer) => {
      out += chunk.toString();
      if (out.includes(ROOT_URL)) ready();
    });
    let err = '';
    child.stderr!.on('data', (chunk: Buffer) => (err += chunk.toString()));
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

export interface Browser {
  context: BrowserContext;
  page: Page;
  close(): Promise<void>;
}

/** A fresh Chromium profile; `extraArgs` adds flags such as the fake microphone. */
export async function openBrowser(extraArgs: string[] = [], viewport = { width: 1280, height: 900 }): Promise<Browser> {
  const profile = mkdtempSync(join(tmpdir(), 'vonka-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...CHROMIUM_FLAGS, ...extraArgs],
    viewport,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  return {
    context,
    page,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** Marks the welcome dialog as confirmed before the page script runs, for tests about something else. */
export async function skipWelcome(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
}

/** Opens the page and waits until the boot has finished and the splash is gone. */
export async function openApp(page: Page): Promise<void> {
  await page.goto(ROOT_URL);
  await page.waitForSelector('#start-splash', { state: 'detached', timeout: 15000 });
}
