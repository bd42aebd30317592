import { readFileSync } from 'node:fs';
import type { Download, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

const bar = (root: number, quality = 'maj') => ({ root, quality, beats: 4 });
const section = (type: string, chords: object[], repeats: number) => ({ type, chords, repeats });

// 200 beats at 100 BPM: two minutes of music, every track playing.
const TWO_MINUTES = {
  title: 'Deux minutes',
  bpm: 100,
  sections: [
    section('intro', [bar(9, 'min'), bar(5)], 1),
    section('couplet', [bar(9, 'min'), bar(5), bar(0), bar(7)], 4),
    section('refrain', [bar(5), bar(7), bar(9, 'min'), bar(0)], 4),
    section('couplet', [bar(2, 'min'), bar(7), bar(0), bar(4, 'min')], 4),
  ],
};
const TAIL = 1.6;

const spaced = (text: string | null) => (text ?? '').replace(/[\u00a0\u202f]/g, ' ');
const status = async (page: Page) => spaced(await page.textContent('#arr32Status'));

async function openArranger(page: Page): Promise<Download[]> {
  await page.context().addInitScript((project) => {
    if (localStorage.getItem('vonka32.arranger.v1') === null) localStorage.setItem('vonka32.arranger.v1', project);
  }, JSON.stringify(TWO_MINUTES));
  await openApp(page);
  await goSidebar(page, 'arranger');
  await page.locator('#arr32Workspace').waitFor({ state: 'visible' });
  const downloads: Download[] = [];
  page.on('download', (download) => downloads.push(download));
  return downloads;
}

describe('WAV export', () => {
  const app = useApp();

  it('exports a two-minute arrangement as a stereo 16-bit WAV of its length plus the tail, not silent', async () => {
    const { page } = app;
    await openArranger(page);
    expect(await page.isHidden('#arr32ExportCancel')).toBe(true);
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 240000 }), page.click('#arr32Export')]);
    const bytes = readFileSync(await download.path());
    const frames = Math.ceil((120 + TAIL) * 22050);
    expect([bytes.toString('latin1', 0, 4), bytes.toString('latin1', 8, 16), bytes.toString('latin1', 36, 40)]).toEqual(['RIFF', 'WAVEfmt ', 'data']);
    expect([bytes.readUInt32LE(4), bytes.readUInt16LE(22), bytes.readUInt32LE(24), bytes.readUInt16LE(34), bytes.readUInt32LE(40)])
      .toEqual([bytes.length - 8, 2, 22050, 16, frames * 4]);
    expect(bytes.length).toBe(44 + frames * 4);
    // Sound in every quarter of the piece, not only at its start.
    const quarter = Math.floor(frames / 4);
    for (let q = 0; q < 4; q++) {
      let peak = 0;
      for (let f = q * quarter; f < (q + 1) * quarter; f++) peak = Math.max(peak, Math.abs(bytes.readInt16LE(44 + 4 * f)));
      expect(peak).toBeGreaterThan(1000);
    }
    await expect.poll(() => status(page)).toEqual('✓ Fichier WAV rendu (122 s) : accords, solo, basse et batterie selon les sections.');
    expect(await page.isHidden('#arr32ExportCancel')).toBe(true);
  });

  it('cancels a running export with Annuler: no file, a French sentence, the export button back', async () => {
    const { page } = app;
    const downloads = await openArranger(page);
    await page.click('#arr32Export');
    await page.click('#arr32ExportCancel');
    await expect.poll(() => status(page)).toEqual('Export annulé : aucun fichier n’a été écrit.');
    expect(await page.isHidden('#arr32ExportCancel')).toBe(true);
    expect(await page.isDisabled('#arr32Export')).toBe(false);
    expect(downloads).toHaveLength(0);
  });
});
