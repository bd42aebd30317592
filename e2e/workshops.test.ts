// The practice workshops: the note workshop's touch answers, and its microphone check on a 110 Hz tone.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { fakeMicrophone, goSidebar, openApp, useApp } from './harness';
import { toneWav } from './tone-wav';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);
const cell = (page: Page, string: number, fret: number) => page.locator(`#k485Neck [data-string="${string}"][data-fret="${fret}"]`);

describe('practice workshops', () => {
  const app = useApp({ browser: false });
  const dir = mkdtempSync(join(tmpdir(), 'vonka-workshops-'));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('finds a note by touch, then validates La2 (A2) from four steady readings of 110 Hz', async () => {
    const wav = join(dir, 'a2.wav');
    toneWav(wav, 110);
    const page = await app.open(fakeMicrophone(wav));
    await openApp(page);
    await goSidebar(page, 'advanced');
    expect(await page.isVisible('#k485Workshop')).toBe(true);
    expect(await page.getAttribute('#k488SelectLab', 'aria-pressed')).toBe('true');
    expect(await text(page, 'k485Task')).toBe('Do (C)');

    await cell(page, 4, 4).click();
    expect(await text(page, 'k485Status')).toBe('Ce n’est pas Do (C). Tu as joué Do♯ (C#). Réessaie.');
    await cell(page, 1, 1).press('Enter');
    expect(await text(page, 'k485Status')).toEqual('✓ Bravo ! Do (C) trouvé sur la corde 2, case 1.');
    expect(await text(page, 'k485Counter')).toBe('1 / 5');
    expect(await text(page, 'k485Task')).toBe('Ré (D)');

    await page.getByRole('button', { name: '② Joue la note 🎙' }).click();
    await page.getByRole('button', { name: '↻ Nouvelle note' }).click();
    expect(await text(page, 'k485Task')).toBe('La2 (A2)');
    expect(await text(page, 'k485Hint')).toBe('Accordage standard · corde 5 · case 0 · 110.0 Hz. Quatre mesures stables pour valider.');
    await page.getByRole('button', { name: '🎙 Activer le microphone' }).click();
    await expect.poll(() => text(page, 'k485Status')).toEqual('✓ Note reconnue ! Bonne oreille ! Passe à la suivante.');
    expect(await text(page, 'k485Score')).toBe('1 réussite');
    expect(await text(page, 'k485Task')).toBe('Ré3 (D3)');
    expect(await page.isEnabled('#k485MicStart')).toBe(true);
    expect(await page.evaluate(() => localStorage.getItem('vonka.academy485.progress.v1'))).toBe(
      '{"mode":"mic","wins":1,"findWins":0,"micWins":1,"scaleWins":0}',
    );
  });
});
