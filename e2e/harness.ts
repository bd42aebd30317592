// Browser harness: the real launcher serving the built page, and Debian's Chromium driven by
// playwright-core with a fresh profile for every test (or every file, with `perFile`).
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import { openProfile, PAGE_URL, startLauncher, type Launcher, type Profile as Browser } from '../scripts/local-app.mjs';

export const ROOT_URL = PAGE_URL;
export type { Browser, Launcher };

/** Marks the welcome dialog as confirmed and declines the sample-bank offer before the page script runs, for tests about something else. */
export async function skipWelcome(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    localStorage.setItem('vonka49.notationConfirmed.v1', '1');
    localStorage.setItem('vonka.realGuitar.hideStartupOffer.v1', '1');
  });
}

/** Opens the page and waits until the boot has finished and the splash is gone; `timeout` covers both. */
export async function openApp(page: Page, timeout = 15000): Promise<void> {
  await page.goto(ROOT_URL, { timeout: Math.max(timeout, 30000) });
  await page.waitForSelector('#start-splash', { state: 'detached', timeout });
}

/** A page load on a machine whose cores are busy elsewhere. */
export const SLOW_LOAD_MS = 120000;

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
    browser = await openProfile([...(options.browserArgs ?? []), ...extraArgs]);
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
