// Browser harness: the real launcher serving the built page, and Debian's Chromium driven by
// playwright-core. The launcher starts once per file, the browser once per test process; every test gets
// a fresh browser context, so its storage, page and routes are its own and a failure never leaks into the
// next test.
import type { Browser, BrowserContext, Locator, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import { openBrowser, PAGE_URL, startLauncher, type Launcher } from '../scripts/local-app.mjs';

export const ROOT_URL = PAGE_URL;
export type { Launcher };

/** A page load on a machine whose cores are busy elsewhere can take far longer than on an idle one. */
const LOAD_TIMEOUT = 120_000;
const STEP_TIMEOUT = 60_000;

/** Marks the welcome dialog as confirmed and declines the sample-bank offer before the page script runs, for tests about something else. */
export async function skipWelcome(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    localStorage.setItem('vonka49.notationConfirmed.v1', '1');
    localStorage.setItem('vonka.realGuitar.hideStartupOffer.v1', '1');
  });
}

/**
 * Chromium flags for a fake microphone that plays `wav`: once then silence, or over and over with `loop`.
 * Every capture starts at the file's beginning, so tests asking the same file can share one browser.
 */
export function fakeMicrophone(wav: string, loop = false): string[] {
  return ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${wav}${loop ? '' : '%noloop'}`];
}

/**
 * Keeps a picture of what a test has just checked, as build/e2e-`name`.png, for people to look at: only
 * when `E2E_LOOKS` is set, since no test reads it and a full-page picture costs about a page load's CPU.
 */
export async function keepLook(target: Page | Locator, name: string, fullPage = false): Promise<void> {
  if (!process.env.E2E_LOOKS) return;
  const path = `build/e2e-${name}.png`;
  await ('goto' in target ? target.screenshot({ path, fullPage }) : target.screenshot({ path }));
}

/** Opens the page and waits until the boot has finished and the splash is gone. */
export async function openApp(page: Page): Promise<void> {
  await page.goto(ROOT_URL, { timeout: LOAD_TIMEOUT });
  await waitForBoot(page);
}

/** Reloads the page and waits for its boot, as a user coming back would. */
export async function reloadApp(page: Page): Promise<void> {
  await page.reload({ timeout: LOAD_TIMEOUT });
  await waitForBoot(page);
}

/** Waits until the boot has finished and the splash is gone, however busy the machine. */
export async function waitForBoot(page: Page): Promise<void> {
  await page.waitForSelector('#start-splash', { state: 'detached', timeout: LOAD_TIMEOUT });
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
  /** Exposes `window.vonkaTest` and skips the splash hold; on unless set to false. */
  testHooks?: boolean;
  /** Chromium flags for every browser of the file. */
  browserArgs?: string[];
  /** No page until the test calls `app.open` with its own flags. */
  browser?: false;
}

export interface App {
  readonly launcher: Launcher;
  readonly context: BrowserContext;
  readonly page: Page;
  /**
   * Replaces the test's page by one in a fresh context; with `extraArgs`, in a browser started with those
   * flags added, which the file's tests asking the same flags share.
   */
  open(extraArgs?: string[]): Promise<Page>;
}

interface Session {
  context: BrowserContext;
  page: Page;
}

/**
 * Browsers with no test's own flags outlive their file: with `isolate: false` one process runs a shard's
 * files in turn, and a launch and close cost nearly as much CPU as a page load. Playwright ends them with
 * the process. Tests stay apart by their own contexts.
 */
const lasting: Map<string, Browser> = ((globalThis as { vonkaBrowsers?: Map<string, Browser> }).vonkaBrowsers ??= new Map());

/** The browser of `store` started with `args`, launched when none is connected. */
async function browserWith(args: string[], store: Map<string, Browser>): Promise<Browser> {
  const key = JSON.stringify(args);
  let browser = store.get(key);
  if (!browser?.isConnected()) {
    browser = await openBrowser(args);
    store.set(key, browser);
  }
  return browser;
}

/**
 * Registers the hooks: the launcher for the whole file, a fresh context for each test.
 * The page is not loaded: tests add their init scripts first, then `openApp`. A test that ended the
 * launcher gets a new one for the next test.
 */
export function useApp(options: AppOptions = {}): App {
  let launcher: Launcher | undefined;
  /** Browsers for tests' own flags, one per set, closed with the file. */
  const flagged = new Map<string, Browser>();
  let session: Session | undefined;

  async function closeSession(): Promise<void> {
    const closing = session;
    session = undefined;
    await closing?.context.close();
  }

  async function open(extraArgs: string[] = []): Promise<Page> {
    await closeSession();
    const args = [...(options.browserArgs ?? []), ...extraArgs];
    const browser = await browserWith(args, extraArgs.length ? flagged : lasting);
    // With less motion asked for, the page scrolls at once and skips its transitions: a smooth scroll or
    // a fade is a frame every 16 ms that no test looks at, about 7 % of the suite's CPU. The test of the
    // scroll-to-top button asks for the full motion.
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, reducedMotion: 'reduce' });
    context.setDefaultNavigationTimeout(LOAD_TIMEOUT);
    // Waits and actions fail only when something never happens, not when a busy machine is slow.
    context.setDefaultTimeout(STEP_TIMEOUT);
    session = { context, page: await context.newPage() };
    if (!options.welcome) await skipWelcome(context);
    if (options.testHooks !== false) await context.addInitScript(() => localStorage.setItem('vonka.test.hooks', '1'));
    return session.page;
  }

  beforeAll(async () => {
    launcher = await startLauncher();
  });
  beforeEach(async () => {
    if (launcher?.process.exitCode !== null || launcher.process.signalCode !== null) launcher = await startLauncher();
    if (options.browser !== false) await open();
  });
  afterEach(closeSession);
  afterAll(async () => {
    try {
      await closeSession();
      await Promise.all([...flagged.values()].map((browser) => browser.close()));
    } finally {
      flagged.clear();
      await launcher?.stop();
      launcher = undefined;
    }
  });

  const opened = (): Session => {
    if (!session) throw new Error('no page open: call app.open() first');
    return session;
  };
  return {
    get launcher() {
      if (!launcher) throw new Error('the launcher runs only inside a test');
      return launcher;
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

/**
 * Records in the page every distinct value that `look` returns after a change under `root`, from now on.
 * Fast displays (a playing column, a bar of the backing) change faster than a busy machine can poll them;
 * the record misses none. `look` runs in the page, so it must stand alone. Resolves with a reader.
 */
export async function recordLooks<T>(page: Page, root: string, look: () => T): Promise<() => Promise<T[]>> {
  const name = `looks${Math.random().toString(36).slice(2)}`;
  await page.evaluate(`(() => {
    const looks = [];
    window[${JSON.stringify(name)}] = looks;
    const look = ${look.toString()};
    const take = () => {
      const value = JSON.stringify(look());
      if (looks.at(-1) !== value) looks.push(value);
    };
    take();
    new MutationObserver(take).observe(document.querySelector(${JSON.stringify(root)}), { subtree: true, childList: true, characterData: true, attributes: true });
  })()`);
  return () => page.evaluate(`window[${JSON.stringify(name)}].map((value) => JSON.parse(value))`) as Promise<T[]>;
}
