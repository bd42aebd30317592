import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const text = (page: Page, id: string) => page.textContent(`#${id}`);

async function reopen(page: Page): Promise<void> {
  await reloadApp(page);
  await goSidebar(page, 'coach');
}

describe('practice center', () => {
  const app = useApp();

  it('starts the metronome, restarts it on a tempo step, and stops it by button, meter change and leaving', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'coach');
    expect(await page.locator('#coachWorkspace').isVisible()).toBe(true);
    expect(await page.locator('#metroBeats [aria-label]').allTextContents()).toEqual(['1', '2', '3', '4']);

    await page.fill('#metroBpm', '300');
    await page.click('#metroStart');
    expect(await page.inputValue('#metroBpm')).toBe('240');
    await page.waitForSelector('#metroBeats .now');
    await page.waitForFunction(() => /^Temps \d sur 4$/.test(document.getElementById('metroDetail')?.textContent ?? ''));
    await page.click('#metroMinus');
    expect(await text(page, 'metroStatus')).toBe('235 BPM');
    await page.waitForSelector('#metroBeats .now');

    await page.click('#metroStop');
    expect(await text(page, 'metroDetail')).toBe('Métronome arrêté');
    expect(await page.locator('#metroBeats .now').count()).toBe(0);

    await page.click('#metroStart');
    await page.waitForSelector('#metroBeats .now');
    await page.selectOption('#metroMeter', '6');
    expect(await text(page, 'metroDetail')).toBe('Métronome arrêté');
    expect(await page.locator('#metroBeats [aria-label]').count()).toBe(6);

    await page.click('#metroStart');
    await page.waitForSelector('#metroBeats .now');
    await goSidebar(page, 'home');
    expect(await text(page, 'metroDetail')).toBe('Métronome arrêté');
  });

  it('records a drill and a guided session that survive a reload', async () => {
    const { page } = app;
    await page.clock.install();
    await openApp(page);
    await goSidebar(page, 'coach');
    expect(await text(page, 'practiceHistory')).toBe('Aucune séance terminée pour le moment.');

    // 4/4 at 120 BPM with the count-in: two seconds during which marks are refused.
    await page.fill('#metroBpm', '120');
    await page.selectOption('#drillChordB', '5');
    expect(await text(page, 'drillNameB')).toContain('Lam');
    // From here the drill's time is only what the test runs forward, however busy the machine.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#drillStart');
    expect(await page.isDisabled('#drillMark')).toBe(true);
    expect(await text(page, 'drillClock')).toBe('01:00');
    expect(await text(page, 'drillHint')).toEqual('Décompte avant le départ : 2 s');
    await page.clock.runFor(2100);
    for (let i = 0; i < 4; i++) await page.click('#drillMark');
    expect(await text(page, 'drillSuccess')).toBe('4');
    await page.clock.runFor(2000);
    expect(await page.getAttribute('#drillCardB', 'class')).toContain('active');
    expect(await text(page, 'drillHint')).toBe('Joue le second accord · 4 changements réussis déclarés');
    await page.clock.runFor(4000);
    await page.click('#drillStop');
    expect(await text(page, 'drillHint')).toBe('Exercice arrêté. Relance-le quand tu veux.');
    await page.clock.resume();

    await page.selectOption('#practiceMinutes', '5');
    expect(await page.locator('.practice-step-minutes').allTextContents()).toEqual(['2 min', '1 min', '1 min', '1 min']);
    await page.click('#practiceStart');
    expect(await page.isDisabled('#practiceLevel')).toBe(true);
    for (let i = 0; i < 3; i++) await page.click('#practiceFinish');
    expect(await page.getAttribute('#practiceTrack', 'aria-valuenow')).toBe('75');
    await page.click('#practiceFinish');
    expect(await text(page, 'practiceSessionInfo')).toEqual('✓ Séance terminée et enregistrée. Bravo pour ta pratique !');
    expect(await page.getAttribute('#practiceTrack', 'aria-valuenow')).toBe('0');

    await reopen(page);
    expect(await text(page, 'drillBest')).toBe('4');
    expect(await text(page, 'drillBestBpm')).toBe('120');
    expect(await text(page, 'progressSessions')).toBe('1');
    expect(await page.locator('#practiceHistory li').allTextContents()).toEqual([
      expect.stringMatching(/^\d{2}\/\d{2}\/\d{4} · Débutant · \d+,\d min réelles \(5 min prévues\)$/),
    ]);
    const stored = JSON.parse((await page.evaluate(() => localStorage.getItem('vonka.practice.v1'))) ?? '{}');
    expect(stored.drills).toEqual([expect.objectContaining({ success: 4, bpm: 120, duration: 6 })]);
  });

  it('says a finished session was not saved when storage refuses it', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'coach');
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (this: Storage, key: string, value: string) {
        if (key === 'vonka.practice.v1') throw new DOMException('plein', 'QuotaExceededError');
        setItem.call(this, key, value);
      };
    });
    await page.click('#practiceStart');
    for (let i = 0; i < 4; i++) await page.click('#practiceFinish');
    expect(await text(page, 'practiceSessionInfo')).toBe('Séance terminée, mais elle n’a pas pu être enregistrée sur cet appareil (stockage local indisponible).');
    expect(await text(page, 'progressSessions')).toBe('1');
  });
});
