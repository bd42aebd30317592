import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, useApp } from './harness';

const lowRow = (page: Page) => page.locator('#tab26Grid .tab26-cell[data-string="0"]').allTextContents().then((t) => t.join(' '));
const status = (page: Page) => page.textContent('#tab26LibStatus');
const jsonFile = (name: string, text: string) => ({ name, mimeType: 'application/json', buffer: Buffer.from(text) });

/** Answers the next confirmation; resolves with its question. */
function answerNext(page: Page, accept: boolean): Promise<string> {
  return new Promise((resolve) => page.once('dialog', (dialog) => {
    void (accept ? dialog.accept() : dialog.dismiss());
    resolve(dialog.message());
  }));
}

describe('Tab Lab riff files and library', () => {
  const app = useApp();

  it('saves a starter to the library, downloads it and opens it again only once the user agrees', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'tab');
    await page.selectOption('#tab26Preset', 'rock');
    await page.click('#tab26PresetLoad');
    const rock = await lowRow(page);
    expect(rock.startsWith('0 3 5 3 — — 3 0')).toBe(true);

    await page.click('#tab26Save');
    expect(await status(page)).toBe('★ Riff enregistré sur cet appareil.');
    expect(await page.textContent('#tab26LibraryCount')).toBe('1 riff enregistré');
    await page.click('.tab26-lib-fold > summary');
    expect(await page.textContent('.tab26-lib-row')).toContain('16 colonnes · 96 BPM');

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#tab26Export')]);
    expect(download.suggestedFilename()).toBe('vonka_3_1_rock_en_mi.json');
    const text = readFileSync(await download.path(), 'utf8');
    expect(JSON.parse(text)).toMatchObject({ format: 'VonkaTabLab', version: 3, riff: { name: 'Rock en Mi', bpm: 96 } });

    // An unsaved edit: a refused import changes nothing, an accepted one brings the file back.
    await page.click('#tab26Grid .tab26-cell[data-step="0"][data-string="0"]');
    await page.click('#tab26ClearCell');
    const edited = await lowRow(page);
    expect(edited).not.toBe(rock);
    const refused = answerNext(page, false);
    await page.setInputFiles('#tab26ImportInput', jsonFile('rock.json', text));
    expect(await refused).toEqual('Remplacer le riff en cours ? Les modifications non enregistrées seront perdues.');
    expect(await lowRow(page)).toBe(edited);
    void answerNext(page, true);
    await page.setInputFiles('#tab26ImportInput', jsonFile('rock.json', text));
    await expect.poll(() => status(page)).toEqual('✓ Riff importé. Clique sur « Enregistrer le riff » pour le conserver dans la bibliothèque.');
    expect(await lowRow(page)).toBe(rock);

    // A refused file leaves the riff as it was, and an imported name stays text.
    await page.setInputFiles('#tab26ImportInput', jsonFile('v4.json', text.replace('"version": 3', '"version": 4')));
    await expect.poll(() => status(page)).toEqual('Import impossible : Ce fichier ne contient pas une tablature Vonk’a valide.');
    expect(await lowRow(page)).toBe(rock);
    await page.evaluate(() => (window as unknown as { tab26ReceiveNativeFile(t: string): void }).tab26ReceiveNativeFile(
      JSON.stringify({ format: 'VonkaTabLab', version: 1, riff: { name: '<img src=x onerror=alert(1)>', steps: [{ notes: [7] }] } })));
    expect(await page.inputValue('#tab26Title')).toBe('<img src=x onerror=alert(1)>');
    await page.click('#tab26Save');
    expect(await page.locator('.tab26-lib-name').first().textContent()).toBe('<img src=x onerror=alert(1)>');
    expect(await page.locator('#tab26Library img').count()).toBe(0);
  });
});
