// The Tab Lab page as a newcomer meets it: where things are, the composer import, the bar selector,
// a full riff library, and note entry from the keyboard alone.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, keepLook, openApp, useApp } from './harness';

const plain = (text: string | null) => (text ?? '').replace(/[\u00a0\u202f]/g, ' ').trim();
const text = (page: Page, selector: string) => page.textContent(selector).then(plain);
const focused = (page: Page) => page.evaluate(() => {
  const node = document.activeElement;
  return { inGrid: !!node?.closest('#tab26Grid'), role: node?.getAttribute('role'), label: node?.getAttribute('aria-label') };
});

async function openTabLab(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'tab');
  await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
}

/** Whether the whole of each element lies inside the window. */
const onScreen = (page: Page, selectors: string[]) => page.evaluate((list) => list.map((selector) => {
  const box = document.querySelector(selector)!.getBoundingClientRect();
  return box.height > 0 && box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
}), selectors);

describe('Tab Lab page', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });

  it('starts with the start cards, shows the grid and the player together, and keeps the rest in ordered fold-outs', async () => {
    const { page } = app;
    await page.setViewportSize({ width: 1280, height: 800 });
    await openTabLab(page);
    const order = await page.evaluate(() => {
      const space = document.getElementById('tab26Workspace')!;
      const headings = [...space.querySelectorAll('h1, h2, details > summary')]
        .filter((node) => !node.closest('.tab26-lib-fold, .tab27-lesson'));
      const ids = [...space.querySelectorAll('[id]')].map((node) => node.id);
      return {
        headings: headings.map((node) => node.textContent!.trim()),
        duplicates: ids.filter((id) => document.querySelectorAll(`[id="${id}"]`).length > 1),
      };
    });
    expect(order.duplicates).toEqual([]);
    expect(order.headings.map(plain)).toEqual([
      'Tab Lab', 'Essayer un riff', 'Créer un solo', 'Ma tablature', 'J’écoute', '★ Mes riffs', 'Pour aller plus loin',
      '✎ Affiner les notes', '✦ Personnaliser mon solo', '🎸 Atelier Solo Workshop', '♫ Accompagnement et entraînement',
      '↗ Exports, conseils et autres outils',
    ]);
    for (const id of ['tab27Key', 'tab27Mood', 'tab27Generate', 'tab27SoloStatus']) {
      expect(await page.isVisible(`.tab26-starts #${id}`)).toBe(true);
    }
    await keepLook(page, 'tablab-top');

    await page.click('#tab26ShowEditor');
    // Wait until the page has scrolled both into view.
    await expect.poll(() => onScreen(page, ['#tab26Grid', '#tab26Play'])).toEqual([true, true]);
    expect((await focused(page)).inGrid).toBe(true);
    await keepLook(page, 'tablab-bench');

    await page.click('#tab31Workshop > summary');
    await page.click('#tab31OpenWorkshop');
    await expect.poll(() => onScreen(page, ['#tab31FrameTitle'])).toEqual([true]);
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('tab31TabEdit');

    await page.setViewportSize({ width: 700, height: 800 });
    const columns = await page.evaluate(() => getComputedStyle(document.querySelector('.tab26-bench')!).gridTemplateColumns.split(' ').length);
    expect(columns).toBe(1);
  });

  it('imports the composer’s chords into the accompaniment, or says the progression is empty', async () => {
    const { page } = app;
    await openTabLab(page);
    await page.click('#tab26MorePlay > summary');
    await page.click('#tab29SendComposer');
    expect(await text(page, '#tab29Status')).toBe('Composer ne contient pas encore de progression.');

    await page.evaluate(() => document.getElementById('navStudio')!.click());
    await page.locator('#k497HarmonyGroup > summary').click();
    for (const degree of [5, 3]) await page.locator('#degrees button').nth(degree).click();
    await goSidebar(page, 'tab');
    await page.click('#tab29SendComposer');
    expect(await text(page, '#tab29Status')).toEqual('✓ Accords de Composer importés. Génère un solo puis lance « Solo + accompagnement ».');
    expect(await page.inputValue('#tab28Chords')).toBe('Lam · Am – Fa · F');
    expect(await page.inputValue('#tab29ChordSource')).toBe('composer');
    expect(await text(page, '#tab29SourceSummary')).toMatch(/^Accompagnement : Lam · Am \(\d+ t\) – Fa · F \(\d+ t\)\./);
  });

  it('keeps the bar chosen for a rework across a generation, or falls back to bar 1', async () => {
    const { page } = app;
    await openTabLab(page);
    page.on('dialog', (dialog) => void dialog.accept());
    const bar = () => page.evaluate(() => {
      const select = document.getElementById('tab28Bar') as HTMLSelectElement;
      return { index: select.selectedIndex, count: select.options.length };
    });
    expect(await bar()).toEqual({ index: 0, count: 8 });
    await page.click('#tab26MoreSolo > summary');
    await page.selectOption('#tab28Bar', '6');
    await page.click('#tab27Generate');
    expect(await bar()).toEqual({ index: 6, count: 8 });
    await page.selectOption('#tab27Length', '4');
    await page.click('#tab27Generate');
    expect(await bar()).toEqual({ index: 0, count: 4 });
    await page.selectOption('#tab28Bar', '2');
    await page.click('#tab27Generate');
    expect(await bar()).toEqual({ index: 2, count: 4 });
    await page.click('#tab28Regenerate');
    expect(await text(page, '#tab27SoloStatus')).toBe('✓ Mesure 3 renouvelée. Le reste du solo est intact.');
  });

  it('shows 40 saved riffs newest first, with their dates, in a list of bounded height', async () => {
    const { page } = app;
    const riff = { name: 'Même nom', bpm: 90, steps: [{ notes: [3, null, null, null, null, null], beats: 1 }] };
    const library = Array.from({ length: 40 }, (_, i) => ({
      id: String(i), saved: new Date(Date.UTC(2026, 0, 1 + ((i * 7) % 40), 12)).toISOString(), riff,
    }));
    await page.context().addInitScript((stored) => localStorage.setItem('vonka26.tab.library', stored), JSON.stringify(library));
    await openTabLab(page);
    expect(await text(page, '#tab26LibraryCount')).toBe('40 riffs enregistrés');
    await page.click('.tab26-lib-fold > summary');
    const list = await page.evaluate(() => {
      const node = document.getElementById('tab26Library')!;
      return {
        height: node.clientHeight, scrolls: node.scrollHeight > node.clientHeight,
        dates: [...node.querySelectorAll('time')].map((time) => time.getAttribute('datetime')),
        shown: [...node.querySelectorAll('time')].map((time) => time.textContent),
      };
    });
    expect(list.scrolls).toBe(true);
    expect(list.height).toBeLessThan(450);
    expect(list.dates).toEqual(library.map((entry) => entry.saved).sort().reverse());
    expect(new Set(list.shown).size).toBe(40);
    expect(list.shown[0]).toMatch(/^09\/02\/2026 \d\d:00$/);
    await keepLook(page.locator('.tab26-mine'), 'tablab-library');

    // Removing a riff keeps the keyboard in the list.
    page.once('dialog', (dialog) => void dialog.accept());
    await page.locator('#tab26Library button', { hasText: 'Supprimer' }).first().press('Enter');
    expect(await text(page, '#tab26LibraryCount')).toBe('39 riffs enregistrés');
    expect(await page.evaluate(() => document.activeElement?.closest('#tab26Library') !== null)).toBe(true);
  });

  it('enters seven notes in fourteen keystrokes with the focus kept in the grid, and undoes from the keyboard', async () => {
    const { page } = app;
    await openTabLab(page);
    await page.locator('#tab26Grid .tab26-cell[aria-selected="true"]').focus();
    expect(await page.locator('#tab26Grid [tabindex="0"]').count()).toBe(1);
    for (const digit of '3575357') {
      await page.keyboard.press(digit);
      await page.keyboard.press('ArrowRight');
    }
    expect(await focused(page)).toEqual({ inGrid: true, role: 'gridcell', label: 'Corde 6, colonne 8 : silence' });
    const lowRow = () => page.locator('#tab26Grid .tab26-cell[data-string="0"]').allTextContents();
    expect((await lowRow()).slice(0, 8)).toEqual(['3', '5', '7', '5', '3', '5', '7', '—']);

    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Delete');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('h');
    expect((await lowRow()).slice(4, 7)).toEqual(['3', 'h5', '—']);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
    expect((await lowRow()).slice(4, 7)).toEqual(['3', '5', '7']);
    await page.keyboard.press('Control+Shift+Z');
    expect((await lowRow()).slice(4, 7)).toEqual(['3', '5', '—']);
    expect((await focused(page)).inGrid).toBe(true);
    await keepLook(page.locator('#tab26Grid'), 'tablab-grid');

    // Two digits typed at once make one fret, taken back by one undo; later, the same digits make two frets.
    const clock = (now: number) => page.evaluate((at) => {
      (window as unknown as { vonkaTest: { tabKeyClock: { now(): number } } }).vonkaTest.tabKeyClock.now = () => at;
    }, now);
    await clock(0);
    await page.keyboard.press('1');
    await page.keyboard.press('7');
    expect((await lowRow())[5]).toBe('17');
    await page.keyboard.press('Control+z');
    expect((await lowRow())[5]).toBe('5');
    await page.keyboard.press('2');
    await clock(60_000);
    await page.keyboard.press('2');
    expect((await lowRow())[5]).toBe('2');
    expect(await text(page, '#tab26EditStatus')).toBe('✓ Case 2 ajoutée sur Mi grave · 6 · colonne 6. Un second chiffre donne 20 à 24.');

    // A fret chosen from the palette leaves the focus on that fret's button.
    await page.locator('#k498FretPalette .k498-fret', { hasText: /^9$/ }).press('Enter');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('9');
    expect((await lowRow())[5]).toBe('9');
  });
});
