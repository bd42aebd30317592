import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, useApp } from './harness';

const SIDEBAR_TARGETS: [target: string, workspace: string, path: string][] = [
  ['reference', 'k47ReferenceWorkspace', 'Bibliothèque'],
  ['tuner', 'tunerWorkspace', 'Accordeur'],
  ['academy', 'academyWorkspace', 'Apprendre › Vonk’a Academy'],
  ['practice5', 'k410Workspace', 'Apprendre › Mes 5 minutes de guitare'],
  ['firstsongs', 'k499SongsWorkspace', 'Apprendre › Mes premières chansons'],
  ['firstriff', 'k499RiffWorkspace', 'Apprendre › Mon premier riff'],
  ['advanced', 'advancedWorkspace', 'Apprendre › Gammes & improvisation'],
  ['learn', 'learnWorkspace', 'Apprendre › Leçons & gammes'],
  ['coach', 'coachWorkspace', 'Apprendre › Coach'],
  ['master', 'master24Workspace', 'Apprendre › Guitar Master'],
  ['live', 'tunerWorkspace', 'Jouer › Guitare Live'],
  ['tab', 'tab26Workspace', 'Jouer › Tab Lab'],
  ['lab', 'labWorkspace', 'Jouer › Guitar Lab'],
  ['studio', 'studioWorkspace', 'Créer › Composer'],
  ['song', 'studioWorkspace', 'Créer › Construire ma chanson'],
  ['writer', 'songwriterWorkspace', 'Créer › Songwriter'],
  ['arranger', 'arr32Workspace', 'Créer › Song Arranger'],
  ['sound', 'studioWorkspace', 'Créer › Sound Studio'],
  ['projects', 'labWorkspace', 'Mes projets'],
  ['backup', 'homeWorkspace', 'Mes projets › Sauvegardes'],
  ['home', 'homeWorkspace', 'Accueil'],
  ['settings', 'k49SettingsWorkspace', 'Paramètres'],
];

/** How many elements, their ::before and ::after included, have a transition or an animation that lasts. */
const moving = (page: Page) => page.evaluate(() => {
  const lasts = (style: CSSStyleDeclaration) =>
    [style.transitionDuration, style.animationDuration].some((list) => list.split(',').some((duration) => parseFloat(duration) > 0));
  return [...document.querySelectorAll('*')].filter((node) => [null, '::before', '::after'].some((pseudo) => lasts(getComputedStyle(node, pseudo)))).length;
});

const shownWorkspaces = (page: Page) =>
  page.$$eval('.workspace', (nodes) => nodes.filter((n) => !(n as HTMLElement).hidden).map((n) => n.id));
const path = (page: Page) => page.textContent('#k491CurrentPath');
const focusedId = (page: Page) => page.evaluate(() => document.activeElement?.id ?? '');
const lastWorkspace = (page: Page) => page.evaluate(() => localStorage.getItem('vonka21.lastWorkspace'));

describe('navigation', () => {
  const app = useApp();

  it('shows the workspace, path and title of every sidebar target', async () => {
    const { page } = app;
    await openApp(page);
    expect(await shownWorkspaces(page)).toEqual(['homeWorkspace']);
    expect(await page.title()).toEqual("Vonk'a 5.0 — Accueil");
    expect(await page.$$eval('#k46Sidebar details', (ds) => ds.filter((d) => (d as HTMLDetailsElement).open).length)).toBe(0);

    for (const [target, workspace, label] of SIDEBAR_TARGETS) {
      await goSidebar(page, target);
      expect(await shownWorkspaces(page), target).toEqual([workspace]);
      expect(await path(page), target).toBe(label);
      expect(await page.title(), target).toEqual(`Vonk'a 5.0 — ${label}`);
      const current = await page.$$eval('#k46Sidebar [aria-current="page"]', (ns) => ns.map((n) => (n as HTMLElement).dataset.k46Target));
      expect(current, target).toEqual(target === 'song' || target === 'sound' ? ['studio', target] : [target]);
      expect(await page.$$eval('#k46Sidebar details[open]', (ds) => ds.length), target).toBeLessThanOrEqual(1);
    }

    // A summary opens its group alone; a second press closes every group.
    await page.click('#k46Sidebar details:nth-of-type(2) summary');
    await page.click('#k46Sidebar details:nth-of-type(3) summary');
    expect(await page.$$eval('#k46Sidebar details[open] summary', (s) => s.map((n) => n.textContent?.trim()))).toEqual(['Créer']);
    await page.click('#k46Sidebar details:nth-of-type(3) summary');
    expect(await page.$$eval('#k46Sidebar details[open]', (ds) => ds.length)).toBe(0);
  });

  it('remembers the last workspace for the listed ones only, and always starts on home', async () => {
    const { page } = app;
    await openApp(page);
    expect(await lastWorkspace(page)).toBeNull();
    await goSidebar(page, 'studio');
    expect(await lastWorkspace(page)).toBe('studio');
    for (const target of ['home', 'tuner', 'live', 'reference', 'backup', 'settings']) {
      await page.evaluate((t) => document.querySelector<HTMLElement>(`[data-k46-target="${t}"]`)?.click(), target);
      expect(await lastWorkspace(page), target).toBe('studio');
    }
    for (const [target, name] of [['projects', 'lab'], ['firstriff', 'firstriff'], ['arranger', 'arranger']]) {
      await goSidebar(page, target);
      expect(await lastWorkspace(page), target).toBe(name);
    }
    await openApp(page);
    expect(await shownWorkspaces(page)).toEqual(['homeWorkspace']);
    expect(await path(page)).toBe('Accueil');
    expect(await lastWorkspace(page)).toBe('arranger');
  });

  it('opens quick access with Ctrl+K, searches in French, and gives the focus back', async () => {
    const { page } = app;
    await openApp(page);
    const overlay = page.locator('#quick22Overlay');

    await page.focus('#quick22Open');
    await page.keyboard.press('Control+k');
    await overlay.waitFor({ state: 'visible' });
    expect(await focusedId(page)).toBe('quick22Search');
    expect(await page.locator('#quick22List button').count()).toBe(16);

    // Focus stays inside the dialog: Shift+Tab from the field reaches the close button, then wraps to the last entry.
    await page.keyboard.press('Shift+Tab');
    expect(await focusedId(page)).toBe('quick22Close');
    await page.keyboard.press('Shift+Tab');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toContain('Bibliothèque');
    await page.keyboard.press('Tab');
    expect(await focusedId(page)).toBe('quick22Close');

    await page.keyboard.press('Escape');
    await overlay.waitFor({ state: 'hidden' });
    expect(await focusedId(page)).toBe('quick22Open');

    await page.keyboard.press('Control+k');
    await page.keyboard.type('zzz');
    expect(await page.textContent('#quick22List')).toEqual('Aucun résultat. Essaie « accords », « chanson » ou « métronome ».');
    await page.keyboard.press('Enter');
    expect(await overlay.isVisible()).toBe(true);
    await page.keyboard.press('Control+k');
    await overlay.waitFor({ state: 'hidden' });

    await page.keyboard.press('Control+k');
    await page.keyboard.type('MÉTRONOME');
    expect(await page.locator('#quick22List button').allTextContents()).toEqual(['Coachmétronome · exercices · suivi']);
    await page.keyboard.press('Enter');
    await overlay.waitFor({ state: 'hidden' });
    expect(await shownWorkspaces(page)).toEqual(['coachWorkspace']);
    expect(await path(page)).toBe('Apprendre › Coach');

    // An entry whose feature is not there yet still reaches its workspace.
    await page.click('#quick22Open');
    await page.keyboard.type('bibliothèque guitar lab');
    await page.click('#quick22List button');
    expect(await shownWorkspaces(page)).toEqual(['labWorkspace']);
  });

  it('turns the sidebar into a drawer on a narrow window', async () => {
    const { page } = app;
    await page.setViewportSize({ width: 800, height: 900 });
    await openApp(page);
    const sidebar = page.locator('#k46Sidebar');
    const backdrop = page.locator('#k46Backdrop');
    expect(await sidebar.isVisible()).toBe(false);
    expect(await page.locator('#k46MobileNav').isVisible()).toBe(true);

    await page.click('#k46TopToggle');
    await backdrop.waitFor({ state: 'visible' });
    expect(await focusedId(page)).toBe('k46SideClose');
    expect(await page.getAttribute('#k46TopToggle', 'aria-expanded')).toBe('true');
    await page.keyboard.press('Escape');
    await backdrop.waitFor({ state: 'hidden' });
    expect(await focusedId(page)).toBe('k46TopToggle');

    await page.click('#k46MobileMore');
    await goSidebar(page, 'writer');
    await backdrop.waitFor({ state: 'hidden' });
    expect(await shownWorkspaces(page)).toEqual(['songwriterWorkspace']);

    await page.click('#k46TopToggle');
    await backdrop.waitFor({ state: 'visible' });
    await page.setViewportSize({ width: 1200, height: 900 });
    await backdrop.waitFor({ state: 'hidden' });
    expect(await page.evaluate(() => document.body.classList.contains('k46-mobile-menu-open'))).toBe(false);
    expect(await sidebar.isVisible()).toBe(true);
  });

  it('keeps comfort mode and the collapsed sidebar across a reload', async () => {
    const { page } = app;
    await openApp(page);
    await page.click('#ui25Comfort');
    await page.click('#k46SideCollapse');
    await openApp(page);
    expect(await page.evaluate(() => [...document.body.classList].filter((c) => c === 'ui25-comfort' || c === 'k46-collapsed').sort()))
      .toEqual(['k46-collapsed', 'ui25-comfort']);
    expect(await page.textContent('#ui25Comfort')).toBe('A− Normal');
    expect(await page.getAttribute('#ui25Comfort', 'aria-pressed')).toBe('true');
    expect(await page.getAttribute('#k46SideCollapse', 'aria-label')).toBe('Déployer la barre latérale');

    // From the collapsed sidebar a group's icon expands it with that group open alone.
    await page.click('#k46Sidebar details:nth-of-type(2) summary');
    expect(await page.evaluate(() => document.body.classList.contains('k46-collapsed'))).toBe(false);
    expect(await page.$$eval('#k46Sidebar details[open] summary', (s) => s.map((n) => n.textContent?.trim()))).toEqual(['Jouer']);
  });

  it('shows the scroll-to-top button past 320 px only, scrolls back with it, and starts a reload at the top without it; with less motion asked for, nothing moves', async () => {
    const { page } = app;
    // The page's own smooth scroll, which the other tests leave out.
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await openApp(page);
    expect(await moving(page)).toBeGreaterThan(0);
    const button = page.locator('#ui25ScrollTop');
    expect(await button.isHidden()).toBe(true);
    await goSidebar(page, 'studio');
    const scrollTo = (top: number) => page.evaluate((y) => window.scrollTo({ top: y, behavior: 'instant' }), top);
    await scrollTo(300);
    // A frame's scroll events are dispatched before its animation callbacks.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    expect(await page.evaluate(() => window.scrollY)).toBe(300);
    expect(await button.isHidden()).toBe(true);
    await scrollTo(400);
    await button.waitFor({ state: 'visible' });
    await button.click();
    await page.waitForFunction(() => window.scrollY === 0);
    await button.waitFor({ state: 'hidden' });

    await scrollTo(600);
    await button.waitFor({ state: 'visible' });
    await openApp(page);
    expect(await page.evaluate(() => window.scrollY)).toBe(0);
    expect(await button.isHidden()).toBe(true);

    await page.emulateMedia({ reducedMotion: 'reduce' });
    expect(await moving(page)).toBe(0);
    expect(await page.evaluate(() => getComputedStyle(document.documentElement).scrollBehavior)).toBe('auto');
  });

  it('sets the capo from the header panel and keeps it after a reload', async () => {
    const { page } = app;
    await openApp(page);
    const panel = page.locator('#k492CapoPanel');
    expect(await page.textContent('#k492CapoValue')).toBe('Off');

    await page.click('#k492CapoTab');
    await panel.waitFor({ state: 'visible' });
    await page.selectOption('#capoSelect', '3');
    expect(await page.textContent('#k492CapoValue')).toBe('Case 3');
    expect(await page.textContent('#capoHint')).toEqual('Capo case 3 : les formes sont transposées. Les accords restent à leur hauteur réelle.');
    await page.focus('#capoPlus');
    await page.keyboard.press('Escape');
    await panel.waitFor({ state: 'hidden' });
    expect(await focusedId(page)).toBe('k492CapoTab');

    await page.click('#k492CapoTab');
    await page.mouse.click(640, 500);
    await panel.waitFor({ state: 'hidden' });
    expect(await page.getAttribute('#k492CapoTab', 'aria-expanded')).toBe('false');

    await openApp(page);
    expect(await page.textContent('#k492CapoValue')).toBe('Case 3');
    expect(await page.getAttribute('#k492CapoTab', 'aria-label')).toEqual('Capo case 3 : capodastre actif, ouvrir les réglages');
    expect(await page.textContent('#capoHint')).toEqual('Capodastre case 3 : formes transposées, accords joués à leur hauteur réelle.');
    expect(await page.inputValue('#capoSelect')).toBe('3');
  });
});
