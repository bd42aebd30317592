import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const text = (page: Page, id: string) => page.textContent(`#${id}`);
const counters = (page: Page) => page.locator('#k23RhythmPanel dd').allTextContents();
const playing = (page: Page) =>
  page.waitForFunction(() => /^Joue\s!/.test(document.getElementById('k23RhythmStage')?.textContent ?? ''));

describe('tap test', () => {
  const app = useApp();

  it('counts taps from the pad and the Space key, keeps the score over a reload, and stops when the coach is left', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'coach');
    expect(await counters(page)).toEqual(['0 / 16', '0 %', '—']);

    await page.fill('#k23RhythmBpm', '300');
    // The start and an early Space run in one task, so the tap lands in the count-in however busy the machine.
    const early = await page.evaluate(() => {
      const feedback = () => document.getElementById('k23RhythmFeedback')?.textContent;
      document.getElementById('k23RhythmStart')?.click();
      const started = [feedback(), document.activeElement?.id];
      document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { code: 'Space', key: ' ', bubbles: true }));
      return [...started, feedback()];
    });
    expect(early).toEqual([
      'Écoute les quatre clics de préparation, puis tape une fois sur chaque battement.',
      'k23RhythmTap',
      'Attends la fin des quatre temps de préparation.',
    ]);
    expect(await page.inputValue('#k23RhythmBpm')).toBe('180');
    expect(await page.isDisabled('#k23RhythmBpm')).toBe(true);

    await playing(page);
    await page.click('#k23RhythmTap');
    expect(await text(page, 'k23RhythmFeedback')).toMatch(/^(✓|↗|↘|Déjà|Attends le prochain)/);
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    // Two beats later, so the Space tap falls on a beat not yet tapped.
    const shown = await page.evaluate(() => Number(/temps (\d+)/.exec(document.getElementById('k23RhythmStage')?.textContent ?? '')?.[1]));
    await page.waitForFunction((k) => Number(/temps (\d+)/.exec(document.getElementById('k23RhythmStage')?.textContent ?? '')?.[1] ?? 99) >= k + 2, shown);
    await page.keyboard.press('Space');
    expect(await text(page, 'k23RhythmFeedback')).toMatch(/Écart mesuré\s: -?\d+ ms\.$/);

    await page.click('#k23RhythmStop');
    const done = await text(page, 'k23RhythmFeedback');
    const match = /^Séance terminée\s: (\d+) appuis dans le temps sur 16 battements \((\d+) %\)\.$/.exec(done ?? '');
    expect(match).not.toBeNull();
    const [, hits, score] = match as RegExpExecArray;
    const saved = [`${hits} / 16`, `${score} %`, `${score} %`];
    expect(await counters(page)).toEqual(saved);
    expect(await text(page, 'k23RhythmStage')).toBe('Prêt · 16 battements');
    expect(await page.isDisabled('#k23RhythmTap')).toBe(true);

    await reloadApp(page);
    await goSidebar(page, 'coach');
    expect(await counters(page)).toEqual(saved);

    await page.click('#k23RhythmStart');
    await goSidebar(page, 'home');
    await goSidebar(page, 'coach');
    expect(await text(page, 'k23RhythmFeedback')).toBe('Exercice arrêté.');
    expect(await text(page, 'k23RhythmStage')).toBe('Prêt · 16 battements');
    expect(await page.isDisabled('#k23RhythmStart')).toBe(false);
    expect(await counters(page)).toEqual(saved);

    // A refused write is told, never reported as a kept score.
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('plein', 'QuotaExceededError');
      };
    });
    await page.click('#k23RhythmStart');
    await playing(page);
    await page.keyboard.press('Space');
    await page.click('#k23RhythmStop');
    expect(await text(page, 'k23RhythmFeedback')).toMatch(/\(\d+ %\)\. Stockage local indisponible\s: ce score n['’]est pas enregistré\.$/);
  });

  it('opens from the composer in its tempo and in 4/4', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'studio');
    await page.locator('details:has(#bpm) summary').click();
    await page.fill('#bpm', '200');
    await page.locator('details:has(#k23FromStudioRhythm) summary').click();
    await page.click('#k23FromStudioRhythm');
    expect(await page.locator('#coachWorkspace').isVisible()).toBe(true);
    expect(await page.inputValue('#k23RhythmBpm')).toBe('180');
    expect(await page.inputValue('#k23RhythmMeter')).toBe('4');
  });
});
