import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const text = (page: Page, id: string) => page.textContent(`#${id}`);
const score = (page: Page) => page.locator('.ear22-score span').allTextContents();
const review = async (page: Page) => ((await page.isVisible('#ear22Review')) ? (await text(page, 'ear22Review'))?.replace(/[\u00a0\u202f]/g, ' ') : null);

describe('ear training', () => {
  const app = useApp();

  it('scores a wrong and a right answer, keeps the score over a reload and says when it cannot be stored', async () => {
    const { page } = app;
    // Always the first choice: Seconde majeure first, then the repeat rule moves to Tierce majeure.
    await page.addInitScript(() => {
      Math.random = () => 0;
    });
    await openApp(page);
    await goSidebar(page, 'coach');
    expect(await page.isDisabled('#ear22Replay')).toBe(true);

    await page.click('#ear22New');
    expect(await text(page, 'ear22Feedback')).toBe('Écoute les deux notes, puis choisis leur intervalle.');
    expect(await page.locator('#ear22Choices button').allTextContents()).toEqual(['Seconde majeure', 'Tierce majeure', 'Quinte juste']);
    expect(await page.isDisabled('#ear22Replay')).toBe(false);

    await page.click('#ear22Choices button:has-text("Tierce majeure")');
    expect(await text(page, 'ear22Feedback')).toEqual(
      'Essaie de reconnaître la distance entre les deux notes. Réponse : Seconde majeure (2 demi-tons). Lance une nouvelle question.',
    );
    expect(await page.locator('#ear22Choices button.correct').textContent()).toBe('Seconde majeure');
    expect(await page.locator('#ear22Choices button.incorrect').textContent()).toBe('Tierce majeure');
    expect(await page.locator('#ear22Choices button:enabled').count()).toBe(0);
    expect(await score(page)).toEqual(['Réussites : 0 / 1', 'Série : 0', 'Record : 0']);
    expect(await review(page)).toEqual('À revoir : 1 intervalle');

    await page.click('#ear22New');
    await page.click('#ear22Choices button:has-text("Tierce majeure")');
    expect(await text(page, 'ear22Feedback')).toEqual('✓ Bonne réponse ! Tierce majeure (4 demi-tons). Lance une nouvelle question.');
    expect(await score(page)).toEqual(['Réussites : 1 / 2', 'Série : 1', 'Record : 1']);

    await reloadApp(page);
    await goSidebar(page, 'coach');
    expect(await score(page)).toEqual(['Réussites : 1 / 2', 'Série : 1', 'Record : 1']);
    expect(await review(page)).toEqual('À revoir : 1 intervalle');

    await page.click('#ear22New');
    await page.selectOption('#ear22Level', 'advanced');
    expect(await text(page, 'ear22Feedback')).toEqual('Nouvelle difficulté : lance une question.');
    expect(await page.locator('#ear22Choices button').count()).toBe(0);
    expect(await page.isDisabled('#ear22Replay')).toBe(true);

    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('plein', 'QuotaExceededError');
      };
    });
    await page.click('#ear22New');
    expect(await page.locator('#ear22Choices button').count()).toBe(6);
    await page.click('#ear22Choices button:has-text("Seconde majeure")');
    expect(await text(page, 'ear22Feedback')).toEqual(
      '✓ Bonne réponse ! Seconde majeure (2 demi-tons). Lance une nouvelle question. Stockage indisponible : exporte une sauvegarde globale.',
    );
    expect(await score(page)).toEqual(['Réussites : 2 / 3', 'Série : 2', 'Record : 2']);
    expect(await page.evaluate(() => localStorage.getItem('vonka22.ear.v1'))).toBe('{"wins":1,"total":2,"streak":1,"best":1,"review":{"2":2}}');
  });

  it('opens from "Oreille musicale" in quick access, with a stored score cleaned on load', async () => {
    const { page } = app;
    await page.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('vonka22.ear.v1', '{"wins":5,"total":3,"streak":9,"best":1}');
      }
    });
    await openApp(page);
    await page.click('#quick22Open');
    await page.keyboard.type('oreille');
    await page.click('#quick22List button:has-text("Oreille musicale")');
    await page.waitForFunction(() => {
      const box = document.getElementById('ear22Panel')?.getBoundingClientRect();
      return !!box && box.top >= 0 && box.top < window.innerHeight;
    });
    expect(await page.locator('#coachWorkspace').isVisible()).toBe(true);
    expect(await score(page)).toEqual(['Réussites : 3 / 3', 'Série : 3', 'Record : 3']);
  });
});
