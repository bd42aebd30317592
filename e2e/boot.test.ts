import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, ROOT_URL, skipWelcome, useApp } from './harness';

const PREVIEW = '#k49ModalPreview span';

describe('splash', () => {
  // The only test that keeps the real hold: test hooks skip it.
  const app = useApp({ welcome: true, testHooks: false });

  it('holds the splash at least 1.9 s over a page already rendered, then removes it', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const splash = document.getElementById('start-splash');
        if (splash?.classList.contains('dismiss')) {
          (window as unknown as { dismissed: object }).dismissed = {
            at: performance.now(),
            homeRendered: document.getElementById('homeTitle')?.checkVisibility(),
          };
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
    });
    await openApp(page);
    const dismissed = await page.evaluate(() => (window as unknown as { dismissed: { at: number; homeRendered: boolean } }).dismissed);
    expect(dismissed.at).toBeGreaterThanOrEqual(1900);
    expect(dismissed.homeRendered).toBe(true);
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
    expect(await heading.isVisible()).toBe(true);
    expect(await page.locator('#start-splash').count()).toBe(0);
  });

  // [sidebar target, a container that its workspace draws]
  const FIRST_SHOWINGS = [
    ['studio', '#degrees'],
    ['reference', '#k47ChordCards'],
    ['academy', '#academyLessonList'],
    ['arranger', '#arr32Timeline'],
    ['advanced', '#k485Task'],
    ['tab', '#tab26Grid'],
    ['tab', '#tab26Library'],
    ['tab', '#tab31Neck'],
    ['writer', '#swSectionList'],
    ['coach', '#drillNameA'],
    ['master', '#master24PickName'],
    ['firstsongs', '#k499SongSummary'],
  ];

  it('leaves the hidden workspaces undrawn at boot and draws each once on its first showing', async () => {
    const { context, page } = app;
    await skipWelcome(context);
    await openApp(page);
    const containers = FIRST_SHOWINGS.map(([, container]) => container!);
    // Each showing is a first one: the workspaces are visited once each, in turn, on one page.
    const asServed = await page.evaluate(async (selectors) => {
      const markup = new DOMParser().parseFromString(await (await fetch('/')).text(), 'text/html');
      return selectors.filter((selector) => markup.querySelector(selector)?.innerHTML !== document.querySelector(selector)?.innerHTML);
    }, containers);
    expect(asServed, 'drawn at boot').toEqual([]);
    // A second drawing removes what the first one added.
    await page.evaluate((selectors) => {
      const seen: Record<string, { added: Set<Node>; redrawn: number }> = {};
      (window as unknown as { seen: typeof seen }).seen = seen;
      for (const selector of selectors) {
        const watch = (seen[selector] = { added: new Set(), redrawn: 0 });
        new MutationObserver((records) => {
          for (const record of records) {
            for (const node of record.removedNodes) if (watch.added.has(node)) watch.redrawn++;
            for (const node of record.addedNodes) watch.added.add(node);
          }
        }).observe(document.querySelector(selector)!, { childList: true });
      }
    }, containers);
    for (const target of new Set(FIRST_SHOWINGS.map(([name]) => name!))) {
      await goSidebar(page, target);
      const mine = FIRST_SHOWINGS.filter(([name]) => name === target).map(([, container]) => container!);
      // Past two frames and a task, so that anything the entry left for later has run too.
      const drawing = await page.evaluate((selectors) => new Promise((done) => {
        const { seen } = window as unknown as { seen: Record<string, { added: Set<Node>; redrawn: number }> };
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done(Object.fromEntries(
          selectors.map((selector) => [selector, { drawn: seen[selector]!.added.size > 0, redrawn: seen[selector]!.redrawn }]))))));
      }), mine);
      expect.soft(drawing, target).toEqual(Object.fromEntries(mine.map((selector) => [selector, { drawn: true, redrawn: 0 }])));
    }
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
