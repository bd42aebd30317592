import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { audioClockFollowsPage } from './audio-clock';
import { goSidebar, openApp, recordLooks, reloadApp, useApp } from './harness';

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

  it('climbs by itself with the speed trainer, shows the tempo and the next step, stops at the target, and keeps its fields', async () => {
    const { page } = app;
    await audioClockFollowsPage(page);
    await openApp(page);
    await goSidebar(page, 'coach');
    expect(await Promise.all(['Start', 'Target', 'Step', 'Bars'].map((f) => page.inputValue(`#metroLadder${f}`)))).toEqual(['70', '110', '5', '4']);
    const setField = async (id: string, value: string) => {
      await page.fill(`#${id}`, value);
      await page.press(`#${id}`, 'Enter');
    };
    // A target under the start is read as the start, and shown so.
    await setField('metroLadderTarget', '30');
    expect(await page.inputValue('#metroLadderTarget')).toBe('70');
    await setField('metroLadderTarget', '80');
    await setField('metroLadderBars', '2');
    await page.check('#metroLadder');

    const looks = await recordLooks(page, '#metronomePanel', () => ({
      tempo: document.getElementById('metroStatus')?.textContent ?? '',
      next: (document.getElementById('metroLadderNext')?.textContent ?? '').replace(/[\u00a0\u202f]/g, ' '),
    }));
    // Time moves only as the test runs it: a count-in bar at 70 BPM, two bars at 70, two at 75, then 80.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#metroStart');
    await page.clock.runFor(24000);
    expect((await looks()).slice(1)).toEqual([
      { tempo: '70 BPM', next: 'Tempo actuel : 70 BPM · palier suivant : 75 BPM dans 2 mesures.' },
      { tempo: '70 BPM', next: 'Tempo actuel : 70 BPM · palier suivant : 75 BPM dans 1 mesure.' },
      { tempo: '75 BPM', next: 'Tempo actuel : 75 BPM · palier suivant : 80 BPM dans 2 mesures.' },
      { tempo: '75 BPM', next: 'Tempo actuel : 75 BPM · palier suivant : 80 BPM dans 1 mesure.' },
      { tempo: '80 BPM', next: 'Tempo visé atteint : 80 BPM.' },
    ]);
    expect(await text(page, 'metroDetail')).toMatch(/^Temps \d sur 4$/);
    await page.click('#metroStop');
    await page.clock.resume();

    // The fields come back on the next visit.
    await reopen(page);
    expect(await Promise.all(['Start', 'Target', 'Step', 'Bars'].map((f) => page.inputValue(`#metroLadder${f}`)))).toEqual(['70', '80', '5', '2']);
    const stored = JSON.parse((await page.evaluate(() => localStorage.getItem('vonka.practice.v1'))) ?? '{}');
    expect(stored.ladder).toEqual({ start: 70, target: 80, step: 5, bars: 2 });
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
