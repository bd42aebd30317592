import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

async function openStudio(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'sound');
  await page.locator('#soundStudioPanel').waitFor({ state: 'visible' });
}

const storedMixer = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('vonka.mixer.1.8') ?? 'null'));

describe('Sound Studio', () => {
  const app = useApp();

  it('stores each control in the mixer record and shows it again after a reload', async () => {
    const { page } = app;
    await openStudio(page);
    expect(await page.textContent('#soundStatus')).toBe('Sélectionne un instrument, règle les pistes, puis lance un aperçu ou exporte un WAV.');
    await page.selectOption('#mix_instrument', 'nylon');
    await page.selectOption('#mix_attack', 'bright');
    await page.fill('#mix_drums', '0');
    await page.click('.sound-stereo > summary');
    await page.fill('#mix_guitarPan', '-35');
    await page.uncheck('#mix_ambience');
    expect(await page.textContent('#soundStatus')).toBe('Réglages enregistrés. Ils seront appliqués à la prochaine lecture ou export WAV.');
    const shown = async () => ({
      name: await page.textContent('#soundInstrumentName'),
      drums: await page.textContent('#mix_val_drums'),
      pan: await page.textContent('#mix_val_guitarPan'),
      bassPan: await page.textContent('#mix_val_bassPan'),
      attack: await page.inputValue('#mix_attack'),
      ambience: await page.isChecked('#mix_ambience'),
    });
    const expected = { name: 'Classique nylon', drums: '0 %', pan: 'G 35', bassPan: 'Centre', attack: 'bright', ambience: false };
    expect(await shown()).toEqual(expected);
    expect(await storedMixer(page)).toMatchObject({ instrument: 'nylon', attack: 'bright', drums: 0, guitarPan: -35, ambience: false });

    await page.reload();
    await openStudio(page);
    expect(await shown()).toEqual(expected);
    expect(await page.inputValue('#mix_guitarPan')).toBe('-35');
  });

  it('exports the progression as a stereo 16-bit WAV of the piece plus its tail', async () => {
    const { page } = app;
    await openStudio(page);
    await page.click('#soundExportWav');
    expect(await page.textContent('#soundExportStatus')).toBe('Ajoute des accords à la source choisie avant d’exporter.');

    await page.click('#k497HarmonyGroup > summary');
    await page.locator('#degrees button').nth(0).click();
    await page.locator('#degrees button').nth(4).click();
    await goSidebar(page, 'sound');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#soundExportWav')]);
    expect(download.suggestedFilename()).toBe('Vonka_Progression_mix.wav');
    const bytes = readFileSync(await download.path());
    // Two chords of 4 beats at 90 BPM, then the 1.8 s tail, at 22,050 Hz.
    const frames = Math.ceil(((8 * 60) / 90 + 1.8) * 22050);
    expect(bytes.length).toBe(44 + frames * 4);
    expect([bytes.toString('latin1', 0, 4), bytes.toString('latin1', 8, 16), bytes.toString('latin1', 36, 40)]).toEqual(['RIFF', 'WAVEfmt ', 'data']);
    expect([bytes.readUInt32LE(4), bytes.readUInt16LE(22), bytes.readUInt32LE(24), bytes.readUInt16LE(34), bytes.readUInt32LE(40)])
      .toEqual([bytes.length - 8, 2, 22050, 16, frames * 4]);
    let peak = 0;
    for (let i = 44; i < bytes.length; i += 2) peak = Math.max(peak, Math.abs(bytes.readInt16LE(i)));
    expect(peak).toBeGreaterThan(1000);
    expect(peak).toBeLessThanOrEqual(Math.ceil(0.95 * 32768));
    await expect.poll(() => page.textContent('#soundExportStatus')).toEqual('✓ Export WAV créé : Vonka_Progression_mix.wav');
    expect(await page.isDisabled('#soundExportWav')).toBe(false);
    expect(await page.isHidden('#soundExportProgress')).toBe(true);
  });
});
