import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, keepLook, openApp, useApp } from './harness';

const columns = (page: Page) => page.locator('#tab26Grid .tab26-col').count();

describe('Solo Creator', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });

  it('writes a solo over a typed chord list into the grid, which the player then plays', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'tab');
    await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
    page.on('dialog', (dialog) => void dialog.accept());
    await page.click('#tab26MoreSolo > summary');

    await page.fill('#tab28Chords', 'Lam – Xyz');
    await page.click('#tab27Generate');
    expect(await page.textContent('#tab27SoloStatus'))
      .toEqual('Accords non reconnus. Exemple valide : Lam – Fa – Do – Sol, ou utilise « Depuis Composer ».');

    await page.fill('#tab28Chords', 'Lam · Am Fa Do Sol');
    await page.selectOption('#tab27Length', '4');
    await page.click('#tab27Generate');
    expect(await page.textContent('#tab27SoloStatus')).toEqual('✓ 4 mesures structurées : motif, réponse, contraste et résolution sur '
      + 'Lam · Am – Fa · F – Do · C – Sol · G. Écoute « Solo + accompagnement » !');
    expect(await page.inputValue('#tab26Title')).toBe('Solo Rock en La');
    expect(await columns(page)).toBe(16);
    expect(await page.locator('#tab302FretMap .tab302-row span.hit').count()).toBeGreaterThan(0);
    expect(await page.textContent('#tab28VarietyStatus')).toMatch(/^♫ \d+ notes · /);
    expect(await page.locator('#tab28Bar option').count()).toBe(4);

    await page.selectOption('#tab28Bar', '1');
    await page.click('#tab28Regenerate');
    expect(await page.textContent('#tab27SoloStatus')).toBe('✓ Mesure 2 renouvelée. Le reste du solo est intact.');

    await page.click('#tab26Play');
    await expect.poll(() => page.locator('#tab26Grid .tab26-col.tab26-now').count()).toBe(1);
    await keepLook(page, 'solo-creator', true);
    await page.click('#tab26Stop');
  });
});
