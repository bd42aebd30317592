// The pentatonic workshop on the real page: touch answers through whole passes, the settings, the
// metronome stopped by leaving, and the microphone check on a 110 Hz tone.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { fakeMicrophone, goSidebar, keepLook, openApp, reloadApp, useApp } from './harness';
import { refuseWrites } from './refuse-storage';
import { toneWav } from './tone-wav';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);
const cell = (page: Page, string: number, fret: number) => page.locator(`#k486Neck [data-string="${string}"][data-fret="${fret}"]`);
const stored = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('vonka.academy.penta486.v1') ?? 'null'));
// Position 2 upward, as (string index from the high Mi, fret).
const POSITION_2: [number, number][] = [[5, 8], [5, 10], [4, 7], [4, 10], [3, 7], [3, 10], [2, 7], [2, 9], [1, 8], [1, 10], [0, 8], [0, 10]];

async function openPenta(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'advanced');
  await page.click('#k488SelectPenta');
}

describe('pentatonic workshop', () => {
  const app = useApp({ browser: false });
  const dir = mkdtempSync(join(tmpdir(), 'vonka-penta-'));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('walks position 1, refuses the right note on the wrong string, and counts two passes of position 2', async () => {
    const page = await app.open();
    await openPenta(page);
    expect(await page.isVisible('#k486Master')).toBe(true);
    expect(await page.isHidden('#k485Workshop')).toBe(true);
    expect(await text(page, 'k486Phase')).toBe('Position 1 · cases 5–8 · Montée');
    expect(await text(page, 'k486Target')).toBe('La2 (A2) · corde 6, case 5');
    expect(await text(page, 'k486Count')).toBe('0 / 12');
    expect(await page.isHidden('#k486MicStart')).toBe(true);
    // Only the position's twelve notes take the keyboard focus.
    expect(await page.locator('#k486Neck [tabindex="0"]').count()).toBe(12);
    expect(await cell(page, 5, 5).getAttribute('aria-label')).toMatch(/La2 \(A2\), corde 6, case 5$/);

    for (const [s, f] of [[5, 5], [5, 8], [4, 5], [4, 7]] as const) await cell(page, s, f).click();
    await cell(page, 3, 5).press('Enter');
    expect(await text(page, 'k486Feedback')).toEqual('✓ Sol3 (G3) joué sur la bonne corde et la bonne case. Prochaine : La3 (A3)');
    await cell(page, 2, 2).click();
    expect(await text(page, 'k486Feedback')).toBe('Tu as touché La3 (A3). Essaie la corde 4, case 7.');
    expect(await page.getAttribute('#k486Feedback', 'data-state')).toBe('warn');
    expect(await text(page, 'k486Count')).toBe('5 / 12');
    await keepLook(page, 'penta-touch');

    await page.getByRole('button', { name: /^Position 2/ }).click();
    expect(await text(page, 'k486Feedback')).toEqual('Position 2 : commence à ton rythme.');
    expect(await text(page, 'k486Count')).toBe('0 / 12');
    for (let pass = 0; pass < 2; pass++) for (const [s, f] of POSITION_2) await cell(page, s, f).click();
    expect(await text(page, 'k486Feedback')).toEqual('★ Bravo ! Position 2 terminée en montée !');
    expect(await page.textContent('[data-k486-pos="1"] small')).toBe('Cases 7–10 · ✓ 2');
    expect(await text(page, 'k486Score')).toBe('1 / 5 positions pratiquées · 2 passages');
    expect(await text(page, 'k486Best')).toEqual('Passages terminés : 2');
    expect(await stored(page)).toEqual({
      pos: 1, direction: 'up', bpm: 60, input: 'touch', help: 'show', completed: [0, 2, 0, 0, 0], attempts: 2,
    });

    await page.selectOption('#k486Direction', 'both');
    expect(await text(page, 'k486Feedback')).toBe('Réglage modifié. Recommence avec la première note.');
    expect(await text(page, 'k486Count')).toBe('0 / 23');
    await page.selectOption('#k486Help', 'hide');
    expect(await cell(page, 5, 10).textContent()).toBe('•');

    await page.click('#k486Metro');
    expect(await text(page, 'k486BeatLabel')).toMatch(/^Temps [1-4] sur 4 · 60 BPM$/);
    expect(await text(page, 'k486Metro')).toBe('■ Arrêter le métronome');
    await page.click('#k488SelectLab');
    expect(await text(page, 'k486BeatLabel')).toBe('Métronome arrêté');
    await reloadApp(page);
    await goSidebar(page, 'advanced');
    await page.click('#k488SelectPenta');
    expect(await text(page, 'k486Phase')).toBe('Position 2 · cases 7–10 · Aller-retour');
    expect(await page.inputValue('#k486Help')).toBe('hide');
  });

  it('says a finished pass was not saved when storage refuses it', async () => {
    const page = await app.open();
    await refuseWrites(app.context, 'vonka.academy.penta486.v1');
    await openPenta(page);
    for (const [s, f] of [[5, 5], [5, 8], [4, 5], [4, 7], [3, 5], [3, 7], [2, 5], [2, 7], [1, 5], [1, 8], [0, 5], [0, 8]] as const) {
      await cell(page, s, f).click();
    }
    expect(await text(page, 'k486Feedback')).toEqual(
      '★ Bravo ! Position 1 terminée en montée ! Progrès non enregistré : le navigateur a refusé l’écriture.',
    );
    expect(await stored(page)).toBeNull();
  });

  it('advances on three steady readings of 110 Hz and then names what it hears', async () => {
    const wav = join(dir, 'a2.wav');
    toneWav(wav, 110, 20, 2);
    const page = await app.open(fakeMicrophone(wav));
    await openPenta(page);
    await page.selectOption('#k486Input', 'mic');
    expect(await text(page, 'k486Guidance')).toBe('Joue la note sur ta guitare et laisse-la vibrer. Trois mesures cohérentes sont nécessaires.');
    await cell(page, 5, 5).click();
    expect(await text(page, 'k486Feedback')).toBe('Le toucher sert à écouter. Joue avec ta guitare pour valider au micro.');
    await page.click('#k486MicStart');
    await expect.poll(() => text(page, 'k486Count')).toBe('1 / 12');
    expect(await text(page, 'k486Target')).toBe('Do3 (C3) · corde 6, case 8');
    await expect.poll(() => text(page, 'k486Feedback')).toEqual('Entendu La2 (A2) : essaie Do3 (C3).');
    expect(await page.isEnabled('#k486MicStop')).toBe(true);
    await keepLook(page, 'penta-mic');

    // Leaving the workshop ends its listening; the microphone is free again.
    await page.click('#k488SelectJam');
    await page.click('#k488SelectPenta');
    expect(await page.isEnabled('#k486MicStart')).toBe(true);
    expect(await page.isDisabled('#k486MicStop')).toBe(true);
  });
});
