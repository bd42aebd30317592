import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

const cards = (page: Page) => page.locator('#swSectionList .sw-card');

async function openWriter(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'writer');
  await page.waitForSelector('#songwriterWorkspace:not([hidden])');
}

describe('songwriter', () => {
  const app = useApp();

  it('shows tagged chords above the words that follow them, and keeps the song over a reload', async () => {
    const { page } = app;
    await openWriter(page);
    await page.fill('#swTitle', 'Ballade <b>');
    await cards(page).first().locator('textarea').fill('[Am]Hello [G]world\nsans accord');
    const pieces = page.locator('#swPreview .sw-song-section .sw-piece');
    await expect.poll(() => pieces.count()).toBe(2);
    expect(await pieces.nth(0).locator('.sw-chord').textContent()).toBe('Am');
    expect(await pieces.nth(0).locator('.sw-text').textContent()).toBe('Hello ');
    expect(await pieces.nth(1).locator('.sw-chord').textContent()).toBe('G');
    // The chord sits above its word.
    const chordBox = await pieces.nth(1).locator('.sw-chord').boundingBox();
    const wordBox = await pieces.nth(1).locator('.sw-text').boundingBox();
    expect(chordBox!.y + chordBox!.height).toBeLessThanOrEqual(wordBox!.y + 1);
    expect(await page.textContent('#swPreview .sw-sheet-title')).toBe('Ballade <b>');

    await openApp(page);
    await goSidebar(page, 'writer');
    expect(await page.inputValue('#swTitle')).toBe('Ballade <b>');
    expect(await cards(page).first().locator('textarea').inputValue()).toBe('[Am]Hello [G]world\nsans accord');
    expect(await page.locator('#swPreview .sw-piece').count()).toBe(2);
  });

  it('asks before removing a section: cancel keeps it, accept removes it', async () => {
    const { page } = app;
    await openWriter(page);
    await cards(page).first().locator('textarea').fill('[Am]Hello');
    await page.click('#swSeed');
    expect(await page.textContent('#swStatus')).toEqual('Trois sections d’exemple ajoutées : tu peux modifier chaque mot et chaque accord.');
    await expect.poll(() => cards(page).count()).toBe(4);

    const questions: string[] = [];
    page.once('dialog', (dialog) => {
      questions.push(dialog.message());
      void dialog.dismiss();
    });
    await cards(page).nth(1).getByRole('button', { name: 'Retirer la section 2' }).click();
    expect(questions).toEqual([expect.stringMatching(/^Retirer la section «\sCouplet\s»\s\?/)]);
    expect(await cards(page).count()).toBe(4);

    page.once('dialog', (dialog) => void dialog.accept());
    await cards(page).nth(1).getByRole('button', { name: 'Retirer la section 2' }).click();
    await expect.poll(() => cards(page).count()).toBe(3);
    expect(await cards(page).nth(1).locator('select').first().inputValue()).toBe('refrain');
  });

  it('inserts the grid chord at the cursor and plays the song through the transport', async () => {
    const { page } = app;
    await openWriter(page);
    await cards(page).first().locator('textarea').fill('[Am]Hello');
    await page.click('#swSeed');
    const box = cards(page).nth(1).locator('textarea');
    await box.fill('un mot');
    await box.evaluate((node: HTMLTextAreaElement) => node.setSelectionRange(3, 3));
    await cards(page).nth(1).getByRole('button', { name: 'Insérer les accords dans la section 2' }).click();
    expect(await box.inputValue()).toMatch(/^un \[[^\]]+\]mot$/);
    expect(await page.textContent('#swStatus')).toMatch(/^Accord .+ placé devant le mot suivant\.$/);
    expect(await box.evaluate((node) => node === document.activeElement)).toBe(true);

    await page.click('#swPlay');
    expect(await page.textContent('#swStatus')).toMatch(/^▶ Lecture de la chanson\s: \d+ accords, avec les rythmiques du Studio\.$/);
    await page.click('#swStop');
    expect(await page.textContent('#swStatus')).toBe('■ Lecture arrêtée.');
  });
});
