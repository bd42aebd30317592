// The beginner course: lessons, the hand picture, stored progress and the microphone checks on the fake microphone.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fakeMicrophone, goSidebar, openApp, reloadApp, useApp } from './harness';
import { chordWav, toneWav } from './tone-wav';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);

async function openAcademy(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'academy');
  await page.locator('#academyWorkspace').waitFor({ state: 'visible' });
}

describe('Academy course', () => {
  const app = useApp({ browser: false });
  let dir: string;
  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), 'vonka-academy-'));
  });
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('shows the hand picture, passes the quiz and keeps the progress across a reload', async () => {
    const page = await app.open();
    await openAcademy(page);
    expect(await text(page, 'academyProgressText')).toBe('0 / 11 leçons pratiquées');
    expect(await text(page, 'academyLessonCounter')).toBe('Leçon 1 sur 11 · 3 min');
    const hand = page.locator('#academyPractice img.academy-hand-img');
    await hand.scrollIntoViewIfNeeded();
    await expect.poll(() => hand.evaluate((img) => (img as HTMLImageElement).naturalWidth)).toBeGreaterThan(0);

    await page.selectOption('#academyInstrument', 'electrique');
    await page.click('#academyConfirm');
    expect(await text(page, 'academyFeedback')).toBe('✓ Leçon marquée comme pratiquée. Continue à ton rythme.');
    await page.click('#academyNext');
    expect(await page.isVisible('#academyConfirm')).toBe(false);
    const answer = (name: string) => page.getByRole('button', { name, exact: true });
    await answer('Mi (E) · Si (B) · Sol (G) · Ré (D) · La (A) · Mi (E)').click();
    expect(await text(page, 'academyFeedback')).toEqual('Pas encore : commence par la corde Mi grave, puis La.');
    await answer('Mi (E) · La (A) · Ré (D) · Sol (G) · Si (B) · Mi (E)').click();
    expect(await text(page, 'academyFeedback')).toEqual('✓ Exercice réussi, résultat mesuré !');
    expect(await text(page, 'academyLessonBadge')).toBe('Vérifiée au micro');
    expect(await text(page, 'academyNextHint')).toEqual('À poursuivre : Accorder sa guitare');

    await reloadApp(page);
    await goSidebar(page, 'academy');
    expect(await text(page, 'academyProgressText')).toBe('2 / 11 leçons pratiquées');
    expect(await text(page, 'academyLessonCounter')).toBe('Leçon 2 sur 11 · 4 min');
    expect(await page.locator('#academyLessonList li').allTextContents()).toEqual(expect.arrayContaining([
      '✓Bienvenue, guitariste !3 min · pratiquée', '✓Les six cordes4 min · vérifiée au micro', '3Accorder sa guitare5 min',
    ]));
    await page.click('#academyPrev');
    expect(await page.inputValue('#academyInstrument')).toBe('electrique');
  });

  it('verifies the A2 lesson on the microphone; the tuning step listens until the course is left', async () => {
    const wav = join(dir, 'a2.wav');
    toneWav(wav, 110);
    const page = await app.open(fakeMicrophone(wav));
    await openAcademy(page);
    await page.locator('#academyLessonList button', { hasText: 'Ma première note' }).click();
    expect(await text(page, 'academyMicHoldLabel')).toBe('0 / 4 détections stables');
    await page.getByRole('button', { name: '🎙 Activer le microphone' }).click();
    await expect.poll(() => text(page, 'academyLessonBadge')).toBe('Vérifiée au micro');
    expect(await text(page, 'academyFeedback')).toEqual('✓ Exercice réussi, résultat mesuré !');
    expect(await text(page, 'academyLessonCounter')).toBe('Leçon 4 sur 11 · 5 min');
    expect(await page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');

    // The tuning step hears the A string while it waits for the low Mi; leaving the course stops the microphone.
    await page.click('#academyPrev');
    await page.getByRole('button', { name: '🎙 Activer le microphone' }).click();
    // The A string is another string than the low Mi: not a tuning error of 500 cents.
    const alert = page.locator('#academyPractice .academy-tuner-alert');
    await expect.poll(async () => (await alert.textContent())?.replace(/[\u00a0\u202f]/g, ' '))
      .toEqual('On entend La2 (A2) : ce n’est pas la corde Mi grave (E2). Étouffe les autres cordes, puis pince Mi grave (E2).');
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('active');
    await goSidebar(page, 'home');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
  });

  it('says so when the microphone cannot start, in each lesson that listens for single notes', async () => {
    const page = await app.open();
    await app.context.addInitScript(() => {
      navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));
    });
    await openAcademy(page);
    for (const [lesson, said] of [
      ['Accorder sa guitare', 'Microphone non accessible. Vérifie les autorisations sur ton appareil.'],
      ['Ma première note', 'Micro indisponible : vérifie les autorisations et réessaie.'],
      ['Deuxième note', 'Micro indisponible : vérifie les autorisations et réessaie.'],
    ]) {
      await page.locator('#academyLessonList button', { hasText: lesson }).click();
      await page.getByRole('button', { name: '🎙 Activer le microphone' }).click();
      await expect.poll(() => text(page, 'academyFeedback')).toEqual(said);
      expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('error');
    }
  });

  it('the Chord Coach verifies a strummed Em; the trainer moves on after Em and refuses Em in place of Am', async () => {
    const wav = join(dir, 'em.wav');
    chordWav(wav, [40, 47, 52, 55, 59, 64]);
    const page = await app.open(fakeMicrophone(wav, true));
    await openAcademy(page);
    await page.locator('#academyLessonList button', { hasText: 'Premier accord' }).click();
    expect(await text(page, 'academyChordFeedback')).toBe('Active le micro quand tu es prêt.');
    await page.click('#academyChordStart');
    await expect.poll(() => text(page, 'academyLessonBadge')).toBe('Vérifiée au micro');
    expect(await text(page, 'academyFeedback')).toEqual('✓ Les trois notes de l’accord ont été reconnues plusieurs fois. Vérification indicative : les cordes et les doigts ne sont pas observés.');
    expect(await page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');

    await page.locator('#academyLessonList button', { hasText: 'Enchaîner les accords' }).click();
    await page.click('#academySeqStart');
    await expect.poll(() => text(page, 'academySeqFeedback')).toEqual('J’entends Mim · Em. Attendu : Lam · Am.');
    expect(await page.locator('#academySeqTrack li').allTextContents()).toEqual([
      'Mim · Em✓ Joué', 'Lam · AmÀ jouer', 'Ré · DÀ venir', 'Mim · EmÀ venir',
    ]);
    expect(await text(page, 'academySeqScore')).toBe('1 / 4 accords validés');
    await page.click('#academySeqStop');
    expect(await text(page, 'academySeqFeedback')).toBe('Microphone arrêté. Tu peux réessayer.');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
    expect(await text(page, 'academyLessonBadge')).toBe('À découvrir');
  });
});
