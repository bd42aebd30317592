// First songs and the five-minute session: a song plays and stops, the challenge stops on leaving.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);

describe('first songs', () => {
  const app = useApp();

  it('opens the capo song, plays its accompaniment and stops it', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'firstsongs');
    await page.getByRole('button', { name: /Perfect/ }).click();
    expect(await text(page, 'k499SongLevel')).toBe('COUPLET DÉBUTANT · CAPO CASE 1 · 12/8');
    expect(await text(page, 'k499TempoLabel')).toBe('Tempo (pulsations ternaires/min)');
    expect(await page.inputValue('#k499Tempo')).toBe('63');
    await page.fill('#k499Tempo', '');
    await page.dispatchEvent('#k499Tempo', 'change');
    expect(await page.inputValue('#k499Tempo')).toBe('63');

    await page.click('#k499SongPlay');
    await expect.poll(() => text(page, 'k499SongStatus')).toBe('♫ Couplet · G · 4 pulsations ternaires · 63 BPM');
    expect(await page.isDisabled('#k499SongPlay')).toBe(true);
    await page.click('#k499SongStop');
    expect(await text(page, 'k499SongStatus')).toBe('■ Lecture arrêtée. Tu peux recommencer quand tu veux.');
    expect(await page.isDisabled('#k499SongPlay')).toBe(false);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('vonka.academy.songs.v1') ?? '{}'));
    expect(stored).toMatchObject({ selected: 'first_song_capo1', tempo: 63 });
  });

  it('runs the challenge, counts presses and stops its clock when the workspace is left', async () => {
    const { page } = app;
    await page.clock.install();
    await openApp(page);
    await goSidebar(page, 'practice5');
    expect(await text(page, 'k410Head')).toBe('ÉTAPE 1 SUR 3 · 1 MINUTE');
    await page.click('#k410Next');
    expect(await text(page, 'k410Clock')).toBe('01:00');
    await page.getByRole('button', { name: '▶ Démarrer 60 s' }).click();
    await page.click('#k410Press');
    await page.click('#k410Press');
    expect(await text(page, 'k410Count')).toEqual('2 changements · record : 0');
    await expect.poll(() => text(page, 'k410Clock')).not.toBe('01:00');
    await goSidebar(page, 'firstriff');
    const left = await page.evaluate(() => document.getElementById('k410Clock')?.textContent);
    await page.clock.runFor(3000);
    expect(await text(page, 'k410Clock')).toBe(left);
    expect(await page.isDisabled('#k410Press')).toBe(true);
  });

  it('sends a song to the composer at sounding pitch and asks before replacing a progression', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'firstsongs');
    await page.getByRole('button', { name: /Perfect/ }).click();
    await page.click('#k499SongCompose');
    await page.locator('#studioWorkspace').waitFor({ state: 'visible' });
    expect(await page.inputValue('#tonic')).toBe('8');
    expect(await text(page, 'k33DurationSummary')).toEqual('Durée totale : 16 temps · 4 mesure(s) de 4/4.');
    expect(await text(page, 'saveStatus')).toMatch(/^✓ Perfect importé\s: hauteur réelle et capo 1 conservés\. Les accords durent 4 pulsations/);

    await goSidebar(page, 'firstsongs');
    await page.getByRole('button', { name: /Knockin/ }).click();
    page.once('dialog', (dialog) => void dialog.dismiss());
    await page.click('#k499SongCompose');
    expect(await page.isVisible('#k499SongsWorkspace')).toBe(true);
    expect(await page.inputValue('#tonic')).toBe('8');
  });
});
