import { describe, expect, it } from 'vitest';
import { openApp, ROOT_URL, skipWelcome, useApp } from './harness';

const PREVIEW = '#k49ModalPreview span';

describe('splash', () => {
  // The only test that keeps the real hold: test hooks skip it.
  const app = useApp({ welcome: true, testHooks: false });

  it('holds the splash at least 1.9 s, then removes it', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const splash = document.getElementById('start-splash');
        if (splash?.classList.contains('dismiss')) {
          (window as unknown as { dismissedAt: number }).dismissedAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
    });
    await openApp(page);
    const dismissedAt = await page.evaluate(() => (window as unknown as { dismissedAt: number }).dismissedAt);
    expect(dismissedAt).toBeGreaterThanOrEqual(1900);
  });
});

describe('page boot', () => {
  const app = useApp({ welcome: true });

  it('welcomes a first start in the stored notation and keeps the choice', async () => {
    const { context, page } = app;
    await page.clock.install();
    await context.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        localStorage.setItem('vonka482.notation', 'fr');
        sessionStorage.setItem('seeded', '1');
      }
    });
    await openApp(page);
    const dialog = page.locator('#k49NotationDialog');
    await dialog.waitFor({ state: 'visible' });
    expect(await page.locator(PREVIEW).allTextContents()).toEqual(['Do', 'Lam', 'Fa♯m', 'Ré7']);
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('fr');

    await page.keyboard.press('Escape');
    expect(await dialog.isVisible()).toBe(true);

    await page.check('input[name="k49Notation"][value="en"]');
    expect(await page.locator(PREVIEW).allTextContents()).toEqual(['C', 'Am', 'F#m', 'D7']);
    expect(await page.evaluate(() => localStorage.getItem('vonka482.notation'))).toBe('fr');

    await page.click('#k49NotationContinue');
    await dialog.waitFor({ state: 'hidden' });
    expect(await page.evaluate(() => [localStorage.getItem('vonka482.notation'), localStorage.getItem('vonka49.notationConfirmed.v1')])).toEqual(['en', '1']);

    await openApp(page);
    // Past the moment a first start shows the dialog.
    await page.clock.runFor(3000);
    expect(await dialog.isVisible()).toBe(false);
  });

  it('uses a configuration supplied by the host without fetching one', async () => {
    const { context, page } = app;
    const config = await (await fetch(ROOT_URL + 'config.json')).json();
    await skipWelcome(context);
    await context.addInitScript((c) => ((window as unknown as { CHORD_CONFIG: unknown }).CHORD_CONFIG = c), config);
    const requested: string[] = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await openApp(page);
    expect(requested).not.toContain('/config.json');
    expect(await page.locator('h1.boot-error').count()).toBe(0);
  });

  it('shows the error heading at once when the configuration is missing', async () => {
    const { context, page } = app;
    await context.route('**/config.json', (route) => route.fulfill({ status: 404, contentType: 'text/plain', body: '404 page not found\n' }));
    await page.goto(ROOT_URL);
    const heading = page.locator('h1.boot-error');
    await heading.waitFor();
    expect(await heading.textContent()).toMatch(/^Erreur de chargement\s: .+/);
    expect(await page.locator('#start-splash').count()).toBe(0);
  });

  it('draws a hidden workspace after init() and before the splash lifts', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await context.addInitScript(() => {
      new MutationObserver((records, observer) => {
        if (!records.some((record) => (record.target as Element).id === 'degrees')) return;
        (window as unknown as { degreesAt: number }).degreesAt = performance.now();
        observer.disconnect();
      }).observe(document, { subtree: true, childList: true });
    });
    await openApp(page);
    const { degreesAt, initDone } = await page.evaluate(() => ({
      degreesAt: (window as unknown as { degreesAt: number }).degreesAt,
      initDone: performance.getEntriesByName('vonka:init-done')[0].startTime,
    }));
    expect(degreesAt).toBeGreaterThanOrEqual(initDone);
    expect(await page.isHidden('#studioWorkspace')).toBe(true);
    expect(await page.locator('#degrees button').count()).toBe(7);
    expect(await page.locator('#fretboard .k484-cell').count()).toBeGreaterThan(0);
  });

  it('quits the launcher and says so', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await openApp(page);
    await page.click('#k46Quit');
    await page.getByRole('heading', { name: /^Vonk['’]a est fermé$/ }).waitFor();
    expect(await page.textContent('body')).toContain('Tu peux fermer cet onglet.');
    expect(await app.launcher.exited).toBe(0);
  });

  it('stays usable when the launcher is already gone', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await openApp(page);
    await app.launcher.stop();
    await page.click('#k46Quit');
    await page.waitForFunction(() => document.getElementById('saveStatus')?.textContent === 'Ferme cette fenêtre pour quitter.');
    expect(await page.locator('#quit').count()).toBe(1);
  });
});
