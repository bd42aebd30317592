// "Vérifier au micro" in a chord lesson, fed by Chromium's fake microphone with strums rendered by
// fluidsynth: the asked chord validates after three readings, the trap never does.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { renderStrums } from '../web/audio/strum-render';
import { fakeMicrophone, goSidebar, openApp, useApp } from './harness';
import { RATE, samplesWav } from './tone-wav';

const text = (page: Page, id: string) =>
  page.evaluate((x) => (document.getElementById(x)?.textContent ?? '').replace(/[\u00a0\u202f]/g, ' '), id);
const readings = (page: Page) => page.evaluate(() => Number(document.getElementById('lessonMicStrings')?.dataset.readings ?? 0));

const EM = [40, 47, 52, 55, 59, 64];
const C = [48, 52, 55, 60, 64];
const STRUMS = 3;
const RING_S = 2.2;
/** Readings come at most every 190 ms: this many cover the strums with room to spare. */
const READINGS_IN_FILE = Math.ceil((STRUMS * (RING_S + 1.2)) / 0.3);

/** Three strums of the chord on a steel-string guitar, then silence. */
function strumsWav(path: string, notes: number[]): void {
  const strum = { guitar: 'steel' as const, notes, spreadMs: 15, velocity: 95, ringSeconds: RING_S };
  samplesWav(path, renderStrums(Array.from({ length: STRUMS }, () => strum), RATE), 2);
}

/** Browser flags for a fake microphone playing the chord's strums once; tests of one chord share its browser. */
function strummedMicrophone(dir: string, name: string, notes: number[]): string[] {
  const wav = join(dir, `${name}.wav`);
  if (!existsSync(wav)) strumsWav(wav, notes);
  return fakeMicrophone(wav);
}

async function openMiMineur(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'learn');
  await page.locator('#lessonCatalog button', { hasText: 'Mi mineur' }).first().click();
  expect(await text(page, 'lessonMicStatus')).toEqual('Gratte l’accord du diagramme : trois lectures concordantes le valident. Aucun son n’est enregistré.');
}

describe('chord lessons listen through the microphone', () => {
  const app = useApp({ browser: false });
  let dir: string;
  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), 'vonka-chord-listening-'));
  });
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('validates a strummed Mi mineur after three readings and marks the lesson', async () => {
    const page = await app.open(strummedMicrophone(dir, 'em', EM));
    await openMiMineur(page);
    expect(await text(page, 'lessonMicMark')).toBe('');
    await page.click('#lessonMicCheck');
    await expect.poll(() => text(page, 'lessonMicMark')).toBe('✓ Vérifiée au micro');
    expect(await text(page, 'lessonMicStatus')).toEqual('✓ Accord vérifié au micro : trois lectures concordantes.');
    expect(await page.locator('#lessonMicStrings .missing').count()).toBe(0);
    expect(await page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
    expect(await page.isDisabled('#lessonMicCheck')).toBe(false);
    expect(await page.evaluate(() => localStorage.getItem('vonka.learn.micVerified'))).toBe('[6]');
    // The quiz keeps its own mark.
    expect(await text(page, 'quizScore')).toBe('0 accord maîtrisé sur 32');
  });

  it('never validates Do majeur played for Mi mineur, and names it', async () => {
    const page = await app.open(strummedMicrophone(dir, 'c', C));
    await openMiMineur(page);
    await page.click('#lessonMicCheck');
    await expect.poll(() => text(page, 'lessonMicStatus')).toBe('J’entends plutôt Do · C.');
    expect(await page.locator('#lessonMicStrings .missing').count()).toBeGreaterThan(0);
    // The whole file heard: enough readings for every strum, then the silence at its end.
    await expect.poll(() => readings(page)).toBeGreaterThanOrEqual(READINGS_IN_FILE);
    await expect.poll(() => text(page, 'lessonMicStatus')).toEqual('Écoute en cours : gratte l’accord.');
    expect(await text(page, 'lessonMicMark')).toBe('');
    expect(await page.evaluate(() => localStorage.getItem('vonka.learn.micVerified'))).toBeNull();

    await page.click('#lessonMicStop');
    expect(await text(page, 'lessonMicStatus')).toBe('Microphone arrêté.');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
  });

  it('the Guitar Lab hears the shape on screen, and leaving the lab stops the microphone', async () => {
    const page = await app.open(strummedMicrophone(dir, 'c', C));
    await openApp(page);
    await goSidebar(page, 'lab');
    await page.click('#labTabChord');
    await page.click('#labExample');
    await page.click('#labMicCheck');
    await expect.poll(() => text(page, 'labMicStatus')).toEqual('✓ Accord vérifié au micro : trois lectures concordantes.');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');

    await page.click('#labMicCheck');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).toBe('active');
    await goSidebar(page, 'home');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
  });
});
