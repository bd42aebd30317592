import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, keepLook, openApp, recordLooks, useApp } from './harness';

// Sixteen half-beat steps at 60 BPM, one note each: the pass lasts 8 s, long enough to watch.
const RIFF = {
  name: 'Riff lent',
  bpm: 60,
  steps: Array.from({ length: 16 }, (_, i) => ({ notes: [i % 5, null, null, null, null, null], beats: 0.5 })),
};

const marked = (page: Page) => page.evaluate(() =>
  [...document.querySelectorAll('#tab26Grid .tab26-col.tab26-now')].map((node) => node.textContent));

async function openTabLab(page: Page): Promise<void> {
  await page.context().addInitScript((riff) => localStorage.setItem('vonka26.tab.current', riff), JSON.stringify(RIFF));
  await openApp(page);
  await goSidebar(page, 'tab');
  await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
}

describe('Tab Lab player', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });

  it('marks the playing column, stops on Arrêter, and stops when the workspace is left', async () => {
    const { page } = app;
    await openTabLab(page);
    expect(await page.textContent('#tab26PlayTempo')).toBe('60 BPM');
    await page.selectOption('#tab26LoopA', '3');
    const looks = await recordLooks(page, '#tab26Workspace', (): [(string | null)[], string | undefined, number] => [
      [...document.querySelectorAll('#tab26Grid .tab26-col.tab26-now')].map((node) => node.textContent),
      document.getElementById('tab26PlayPos')?.textContent,
      document.querySelectorAll('#tab26Grid .tab26-cell.tab26-now').length,
    ]);
    await page.click('#tab26Play');
    expect(await page.isDisabled('#tab26Play')).toBe(true);
    expect(await page.textContent('#tab26PlayStatus')).toBe('▶ Lecture en cours.');
    // A column is marked with its six cells, and the position follows it.
    await expect.poll(looks).toContainEqual([['4'], 'Colonne 4 / 16', 6]);

    await page.click('#tab26Stop');
    expect(await page.textContent('#tab26PlayStatus')).toBe('■ Lecture arrêtée.');
    expect(await page.textContent('#tab26PlayPos')).toBe('Lecture arrêtée');
    expect(await marked(page)).toEqual([]);

    await page.click('#tab26Play');
    await expect.poll(() => marked(page)).not.toEqual([]);
    await goSidebar(page, 'reference');
    await goSidebar(page, 'tab');
    expect(await page.isDisabled('#tab26Play')).toBe(false);
    expect(await page.textContent('#tab26PlayPos')).toBe('Lecture arrêtée');
    expect(await marked(page)).toEqual([]);
  });

  it('refuses a play without accompaniment chords and stops on an edit', async () => {
    const { page } = app;
    await openTabLab(page);
    await page.click('#tab26MorePlay > summary');
    await page.click('#tab26MoreSolo > summary');
    await page.fill('#tab28Chords', 'Xyz');
    await page.click('#tab29PlayTogether');
    expect(await page.textContent('#tab26PlayStatus')).toBe('Commence par importer les accords depuis Composer, ou saisis une progression valide.');
    await page.click('#tab26Play');
    await expect.poll(() => marked(page)).not.toEqual([]);
    await page.click('#tab26AddStep');
    expect(await page.isDisabled('#tab26Play')).toBe(false);
    expect(await page.textContent('#tab26PlayStatus')).not.toBe('■ Lecture arrêtée.');
  });

  it('follows the solo chord list, and a mix preset sets levels, parts and room for the solo, kept on reload', async () => {
    const { page } = app;
    await openTabLab(page);
    await page.click('#tab26MorePlay > summary');
    await page.click('#tab26MoreSolo > summary');
    expect(await page.textContent('#tab29SourceSummary')).toEqual('Accompagnement : Lam · Am (4 t) – Fa · F (4 t) – Do · C (4 t) – Sol · G (4 t). '
      + 'Durées libres si source Composer (4 temps par défaut sinon). Tempo du solo.');
    await page.fill('#tab28Chords', 'Mi | La');
    expect(await page.textContent('#tab29SourceSummary')).toMatch(/^Accompagnement\s: Mi · E \(4 t\) – La · A \(4 t\)\./);
    await page.click('#tab29PlayTogether');
    await expect.poll(() => page.textContent('#tab29ActiveChord')).toBe('♫ Mi · E · mesure 1');
    await page.click('#tab26Stop');

    await page.selectOption('#tab30MixPreset', 'ballad');
    const mix = () => page.evaluate(() => ({
      solo: (document.getElementById('tab29SoloLevel') as HTMLInputElement).value,
      level: (document.getElementById('tab29BackingLevel') as HTMLInputElement).value,
      duck: document.getElementById('tab30DuckingValue')!.textContent,
      drums: (document.getElementById('tab29BackingDrums') as HTMLInputElement).checked,
      backing: (document.getElementById('tab29Backing') as HTMLInputElement).checked,
      preset: (document.getElementById('tab30MixPreset') as HTMLSelectElement).value,
    }));
    const ballad = { solo: '85', level: '46', duck: '27 %', drums: false, backing: true, preset: 'ballad' };
    expect(await mix()).toEqual(ballad);
    await keepLook(page.locator('.tab30-mix'), 'tablab-mix');
    await page.fill('#tab30Ducking', '0');
    expect(await page.textContent('#tab30MixHint')).toBe('Aucune réduction automatique de l’accompagnement.');

    await page.reload();
    await goSidebar(page, 'tab');
    expect(await mix()).toEqual({ ...ballad, duck: '0 %' });
  });
});
