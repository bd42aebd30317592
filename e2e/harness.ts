// Browser harness: the real launcher serving the built page, and Debian's Chromium driven by
// playwright-core with a fresh profile for every test (or every file, with `perFile`).
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium, type BrowserContext, type Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';

export const ROOT_URL = 'http://127.0.0.1:48219/';
const LAUNCHER = resolve(import.meta.dirname, '..', 'build', 'launcher', 'vonka');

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
async function startLauncher(): Promise<Launcher> {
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
async function openBrowser(extraArgs: string[] = [], viewport = { width: 1280, height: 900 }): Promise<Browser> {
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

/** Clicks a sidebar button, unfolding its group first when it sits in a closed one. */
export async function goSidebar(page: Page, target: string): Promise<void> {
  const button = page.locator(`#k46Sidebar [data-k46-target="${target}"]`);
  const group = page.locator('#k46Sidebar details.k46-group', { has: page.locator(`[data-k46-target="${target}"]`) });
  if ((await group.count()) > 0 && !(await group.evaluate((d) => (d as HTMLDetailsElement).open))) {
    await group.locator('summary').click();
  }
  await button.click();
}

export interface AppOptions {
  /** Leaves the welcome dialog to the page; by default it is marked as confirmed. */
  welcome?: boolean;
  /** Exposes `window.vonkaTest` to the page. */
  testHooks?: boolean;
  /** Chromium flags for every browser of the file. */
  browserArgs?: string[];
  /** One launcher and browser for the whole file, its tests carrying on in the same page. */
  perFile?: boolean;
  /** No browser until the test calls `app.open` with its own flags. */
  browser?: false;
}

export interface App {
  readonly launcher: Launcher;
  readonly browser: Browser;
  readonly context: BrowserContext;
  readonly page: Page;
  /** Replaces the browser by a fresh one with `extraArgs` added to the file's flags; resolves with its page. */
  open(extraArgs?: string[]): Promise<Page>;
}

/**
 * Registers the hooks that start the launcher and a browser before each test (or once, with `perFile`)
 * and end both after it. The page is not loaded: tests add their init scripts first, then `openApp`.
 */
export function useApp(options: AppOptions = {}): App {
  let launcher: Launcher | undefined;
  let browser: Browser | undefined;

  async function closeBrowser(): Promise<void> {
    const closing = browser;
    browser = undefined;
    await closing?.close();
  }

  async function open(extraArgs: string[] = []): Promise<Page> {
    await closeBrowser();
    browser = await openBrowser([...(options.browserArgs ?? []), ...extraArgs]);
    if (!options.welcome) await skipWelcome(browser.context);
    if (options.testHooks) await browser.context.addInitScript(() => localStorage.setItem('vonka.test.hooks', '1'));
    return browser.page;
  }

  async function setUp(): Promise<void> {
    launcher = await startLauncher();
    if (options.browser !== false) await open();
  }

  async function tearDown(): Promise<void> {
    try {
      await closeBrowser();
    } finally {
      await launcher?.stop();
      launcher = undefined;
    }
  }

  if (options.perFile) {
    beforeAll(setUp);
    afterAll(tearDown);
  } else {
    beforeEach(setUp);
    afterEach(tearDown);
  }

  const opened = (): Browser => {
    if (!browser) throw new Error('no browser open: call app.open() first');
    return browser;
  };
  return {
    get launcher() {
      if (!launcher) throw new Error('the launcher runs only inside a test');
      return launcher;
    },
    get browser() {
      return opened();
    },
    get context() {
      return opened().context;
    },
    get page() {
      return opened().page;
    },
    open,
  };
}
