import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const cell = (page: Page, step: number, string: number) =>
  page.locator(`#tab26Grid .tab26-cell[data-step="${step}"][data-string="${string}"]`);
const fret = (page: Page, value: string) => page.locator('#k498FretPalette .k498-fret', { hasText: new RegExp(`^${value}$`) });
const focusedLabel = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
const lowRows = async (page: Page) => Promise.all([0, 1].map((s) => page.locator(`#tab26Grid .tab26-cell[data-string="${s}"]`).allTextContents()));

async function openTabLab(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'tab');
  await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
}

describe('Tab Lab editor', () => {
  const app = useApp();

  it('enters notes from the keyboard, undoes and redoes them, and keeps the riff across a reload', async () => {
    const { page } = app;
    await openTabLab(page);
    await cell(page, 0, 0).press('ArrowUp');
    await page.keyboard.press('ArrowRight');
    expect(await focusedLabel(page)).toEqual('Corde 5, colonne 2 : silence');
    await fret(page, '7').press('Enter');
    expect(await page.textContent('#tab26EditStatus')).toBe('✓ Case 7 ajoutée sur La · 5 · colonne 2.');
    expect(await page.textContent('#k498Selected')).toBe('Colonne 2 / 16 · La · 5 · case 7');

    await cell(page, 1, 1).press('ArrowRight');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowDown');
    expect(await focusedLabel(page)).toEqual('Corde 6, colonne 16 : silence');
    await fret(page, '0').press('Enter');
    await page.press('#tab31Undo', 'Enter');
    expect(await page.textContent('#tab26EditStatus')).toBe('↶ Modification annulée. Le reste du solo est préservé.');
    expect((await lowRows(page)).map((row) => row.join(''))).toEqual(['—'.repeat(16), '—7' + '—'.repeat(14)]);
    await page.press('#tab31Redo', 'Enter');
    expect(await page.isDisabled('#tab31Redo')).toBe(true);

    await page.fill('#tab26Title', 'Mon « riff » <b>');
    await reloadApp(page);
    await goSidebar(page, 'tab');
    expect(await page.inputValue('#tab26Title')).toEqual('Mon « riff » <b>');
    expect((await lowRows(page)).map((row) => row.join(''))).toEqual(['—'.repeat(15) + '0', '—7' + '—'.repeat(14)]);
    // Undo lives only in memory.
    expect(await page.isDisabled('#tab31Undo')).toBe(true);
  });

  it('refuses a hammer-on without a lower note before it and marks an accepted one', async () => {
    const { page } = app;
    await openTabLab(page);
    await page.click('.tab26-fine summary');
    await cell(page, 0, 2).click();
    await page.selectOption('#tab26Fret', '7');
    await cell(page, 1, 2).click();
    await page.selectOption('#tab26Fret', '5');
    await page.selectOption('#tab27Technique', 'h');
    expect(await page.textContent('#tab27TechHint')).toBe('Cette technique nécessite une note précédente sur la même corde plus grave.');
    expect(await page.inputValue('#tab27Technique')).toBe('none');
    await page.selectOption('#tab27Technique', 'p');
    expect(await page.textContent('#tab27TechHint')).toEqual('Technique enregistrée : pull-off.');
    expect(await cell(page, 1, 2).textContent()).toBe('p5');
    expect(await cell(page, 1, 2).getAttribute('class')).toContain('tab27-artic');
    await page.click('#tab26AddStep');
    expect(await page.textContent('#tab26Count')).toBe('17 colonnes · 8,5 temps');
  });
});
