import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

const half = (root: number, quality: string) => ({ root, quality, beats: 0.5 });

/** Verse 1 only: verse 2 borrows it; half beats at a fast tempo keep the playback short. */
const SONG = {
  format: 'Vonka',
  version: 14,
  tonic: 0,
  mode: 'major',
  seventh: false,
  tempo: 200,
  beats: 4,
  chords: [],
  songSections: { couplet: [half(0, 'maj'), half(7, 'maj'), half(9, 'min'), half(5, 'maj')] },
  songPlan: ['couplet', 'refrain', 'couplet2', 'pont'],
  songTitle: 'Essai',
};

async function openSong(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'studio');
  if (!(await page.locator('#k497SongGroup').evaluate((d) => (d as HTMLDetailsElement).open))) await page.click('#k497SongGroup > summary');
  page.once('dialog', (dialog) => void dialog.accept());
  await page.setInputFiles('#songOpenFile', { name: 'essai.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(SONG)) });
  await expect.poll(() => page.textContent('#songStatus')).toEqual('✓ Chanson « Essai » chargée, avec ses sections et leur ordre.');
}

const planRows = (page: Page) => page.locator('#songPlanList .k36-step > span').allTextContents();

/** The song with a third verse added before the bridge. */
async function openSongWithThirdVerse(page: Page): Promise<void> {
  await openSong(page);
  await page.click('#songAddVerse');
  await expect.poll(() => planRows(page)).toHaveLength(5);
}

describe('song panel', () => {
  const app = useApp();

  it('shows the borrowing verse, follows the selected card and inserts a new verse before the bridge', async () => {
    const { page } = app;
    await openSong(page);
    await expect.poll(() => planRows(page)).toEqual(['1. Couplet 1', '2. Refrain', '3. Couplet 2 ↩ 1', '4. Pont']);
    const verse2 = page.locator('#songSlots [data-section="couplet2"]');
    expect(await verse2.locator('.song-slot-count').textContent()).toBe('0 accord · reprend Couplet 1');
    expect(await verse2.locator('.song-slot-chords').textContent()).toMatch(/^Par défaut\s: /);

    await page.locator('#songSlots [data-section="refrain"]').press('Enter');
    expect(await page.inputValue('#songSection')).toBe('refrain');
    expect(await page.textContent('#songStatus')).toEqual('Refrain sélectionné : crée sa progression et enregistre-la.');

    await page.click('#songAddVerse');
    await expect.poll(() => planRows(page)).toEqual(['1. Couplet 1', '2. Refrain', '3. Couplet 2 ↩ 1', '4. Couplet 3', '5. Pont']);
    expect(await page.inputValue('#songSection')).toBe('couplet3');
    expect(await page.getAttribute('#songSlots [data-section="couplet3"]', 'class')).toContain('k36-selected');
  });

  it('plays the plan with the live display, then shows the finished song', async () => {
    const { page } = app;
    await openSongWithThirdVerse(page);
    // The whole song lasts a few seconds: record what the live display showed instead of racing it.
    const started = await page.evaluate(() => {
      const seen: string[] = [];
      (window as unknown as { seen: string[] }).seen = seen;
      new MutationObserver(() => {
        const line = `${document.getElementById('songNowSection')?.textContent} · ${document.querySelectorAll('#songNowChords .k38-chord-chip').length}`;
        if (seen.at(-1) !== line) seen.push(line);
      }).observe(document.getElementById('songNow') ?? document.body, { subtree: true, childList: true, characterData: true });
      document.getElementById('songPlay')!.click();
      return document.getElementById('songStatus')!.textContent;
    });
    expect(started).toEqual(
      '▶ Chanson en cours : Couplet 1 → Couplet 2. L’accord joué est affiché ci-dessus ; utilise « Arrêter » pour stopper la lecture.',
    );
    await expect.poll(() => page.textContent('#songStatus')).toBe('✓ Lecture de la chanson terminée.');
    expect(await page.evaluate(() => (window as unknown as { seen: string[] }).seen)).toContain('Couplet 1 · passage 1 / 5 · 4');
    expect(await page.textContent('#songNowSection')).toBe('✓ Chanson terminée');
    expect(await page.textContent('#songNowNext')).toEqual('Prochain accord : —');
    expect(await page.isDisabled('#songStop')).toBe(true);
  });

  it('exports the song sheet with CR LF line ends', async () => {
    const { page } = app;
    await openSongWithThirdVerse(page);
    const [event] = await Promise.all([page.waitForEvent('download'), page.click('#songExport')]);
    expect(event.suggestedFilename()).toBe('ma_chanson_vonka.txt');
    const lines = readFileSync(await event.path(), 'utf8').split('\r\n');
    expect(lines[0]).toEqual('VONK\'A — Essai');
    expect(lines[2]).toEqual('Tempo : 200 BPM');
    expect(lines.slice(5, 8)).toEqual(['COUPLET 1', expect.stringMatching(/ \[0,5 temps\] \| /), '']);
    expect(lines.slice(11, 13)).toEqual(['COUPLET 2 (reprise du couplet 1)', lines[6]]);
    expect(lines.slice(14, 16)).toEqual(['COUPLET 3', '(section vide)']);
    expect(lines.at(-1)).toEqual('Accordage : Mi-La-Ré-Sol-Si-Mi');
    expect(await page.textContent('#songStatus')).toBe('Export texte de tous les couplets et de la structure effectué.');
  });
});
