// Guitar Master: the picking model plays and stops, a goal survives a reload, leaving stops the model.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);
const activeCells = (page: Page) => page.locator('#master24PickCells li.active').count();

describe('Guitar Master', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });
  beforeEach(async () => {
    await app.page.clock.install();
    await openApp(app.page);
    await goSidebar(app.page, 'master');
  });

  it('plays the picking model on Do majeur and stops it', async () => {
    const { page } = app;
    expect(await page.getByRole('tab', { name: '♬ Arpèges & fingerpicking' }).getAttribute('aria-selected')).toBe('true');
    expect(await text(page, 'master24PickInfo')).toBe('Position 1 · sans capodastre · corde basse indiquée par P');
    await page.selectOption('#master24Pattern', 'alternating');
    expect(await page.locator('#master24PickCells li').allTextContents()).toEqual(
      ['Pcorde 5', 'icorde 3', 'Pcorde 5', 'mcorde 2', 'Pcorde 5', 'icorde 3', 'Pcorde 5', 'acorde 1'],
    );
    await page.click('#master24Play');
    await expect.poll(() => text(page, 'master24PickStatus')).toBe('▶ 1/2 · P sur la corde 5 — reproduis le geste à ton rythme.');
    expect(await page.isDisabled('#master24Play')).toBe(true);
    await page.click('#master24StopBtn');
    expect(await text(page, 'master24PickStatus')).toBe('■ Lecture arrêtée.');
    expect(await page.isDisabled('#master24Play')).toBe(false);
    expect(await activeCells(page)).toBe(0);
  });

  it('stops the model when the workspace is left', async () => {
    const { page } = app;
    await page.fill('#master24Bpm', '40');
    await page.click('#master24Play');
    await expect.poll(() => activeCells(page)).toBe(1);
    await goSidebar(page, 'home');
    const left = await text(page, 'master24PickStatus');
    await page.clock.runFor(3000);
    await goSidebar(page, 'master');
    expect(await text(page, 'master24PickStatus')).toBe(left);
    expect(await page.isDisabled('#master24Play')).toBe(false);
    expect(await activeCells(page)).toBe(0);
  });

  it('keeps a ticked goal after a reload', async () => {
    const { page } = app;
    await page.getByRole('tab', { name: '★ Mon parcours' }).click();
    await page.getByRole('checkbox', { name: 'Objectif : Alterner les basses en fingerpicking' }).check();
    expect(await text(page, 'master24Goals')).toBe('1 / 9');
    await openApp(page);
    await goSidebar(page, 'master');
    await page.getByRole('tab', { name: '★ Mon parcours' }).click();
    expect(await page.getByRole('checkbox', { name: 'Objectif : Alterner les basses en fingerpicking' }).isChecked()).toBe(true);
    expect(await text(page, 'master24Goals')).toBe('1 / 9');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('vonka24.master.v1') ?? '{}'));
    expect(stored.goals).toEqual([3]);
  });
});
