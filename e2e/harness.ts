// Browser harness: the real launcher serving the built page, and Debian's Chromium driven by
// playwright-core. Launcher and browser start once per file; every test gets a fresh browser context,
// so its storage, page and routes are its own and a failure never leaks into the next test.
import type { Browser, BrowserContext, Page } from 'playwright-core';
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
  /** Replaces the test's page by one in a fresh context; with `extraArgs`, in a browser of its own with those flags added. */
  open(extraArgs?: string[]): Promise<Page>;
}

interface Session {
  context: BrowserContext;
  page: Page;
  /** A browser started for this session's own flags, closed with it. */
  own?: Browser;
}

/**
 * Registers the hooks: the launcher and a browser for the whole file, a fresh context for each test.
 * The page is not loaded: tests add their init scripts first, then `openApp`. A test that ended the
 * launcher gets a new one for the next test.
 */
export function useApp(options: AppOptions = {}): App {
  let launcher: Launcher | undefined;
  let shared: Browser | undefined;
  let session: Session | undefined;

  async function closeSession(): Promise<void> {
    const closing = session;
    session = undefined;
    try {
      await closing?.context.close();
    } finally {
      await closing?.own?.close();
    }
  }

  async function open(extraArgs: string[] = []): Promise<Page> {
    await closeSession();
    const own = extraArgs.length ? await openBrowser([...(options.browserArgs ?? []), ...extraArgs]) : undefined;
    shared ??= own ? undefined : await openBrowser(options.browserArgs);
    const context = await (own ?? shared!).newContext({ viewport: { width: 1280, height: 900 } });
    context.setDefaultNavigationTimeout(LOAD_TIMEOUT);
    // Waits and actions fail only when something never happens, not when a busy machine is slow.
    context.setDefaultTimeout(STEP_TIMEOUT);
    session = { context, page: await context.newPage(), own };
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
      await shared?.close();
    } finally {
      shared = undefined;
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
