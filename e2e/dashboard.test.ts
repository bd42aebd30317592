import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const shown = (page: Page, id: string) => page.locator(`#${id}`).isVisible();

async function addNote(page: Page, text: string): Promise<void> {
  await page.fill('#dash21Note', text);
  await page.click('#dash21AddNote');
}

describe('home dashboard', () => {
  const app = useApp();

  it('greets on start with the continue button, an empty journal and the chord count', async () => {
    const { page } = app;
    await openApp(page);
    expect(await shown(page, 'homeWorkspace')).toBe(true);
    expect(await page.textContent('#homeTitle')).toBe('À toi de jouer.');
    expect(await page.textContent('#dash21Continue')).toBe('↗ Reprendre mon activité');
    expect(await page.textContent('#dash21Goal')).toBe('Tu peux définir un objectif de pratique dans ton carnet ci-dessous.');
    expect(await page.textContent('#homeChordCount')).toBe('0');
    expect(await page.isDisabled('#dash21Resume')).toBe(true);
    await page.click('#dash21Details > summary');
    expect(await page.textContent('#dash21Notes')).toBe('Aucune note pour le moment.');
  });

  it('keeps the goal and notes, newest first, across a reload; a blank note is refused', async () => {
    const { page } = app;
    await openApp(page);
    await page.click('#dash21Details > summary');
    await addNote(page, '   ');
    expect(await page.textContent('#dash21Status')).toBe('Écris une note avant de l’enregistrer.');
    await addNote(page, 'Lam–Fa plus fluide');
    expect(await page.textContent('#dash21Status')).toBe('✓ Note ajoutée au carnet.');
    expect(await page.inputValue('#dash21Note')).toBe('');
    await addNote(page, 'Barré de Fa <b>propre</b>');
    await page.fill('#dash21GoalInput', '  enchaîner Lam–Fa à 90 BPM ');
    await page.press('#dash21GoalInput', 'Enter');
    expect(await page.textContent('#dash21Status')).toBe('✓ Objectif mémorisé.');

    await reloadApp(page);
    expect(await page.textContent('#dash21Goal')).toEqual('Mon objectif : enchaîner Lam–Fa à 90 BPM');
    await page.click('#dash21Details > summary');
    expect(await page.locator('.dash21-entry-text').allTextContents()).toEqual(['Barré de Fa <b>propre</b>', 'Lam–Fa plus fluide']);
    expect(await page.locator('.dash21-entry-date').first().textContent()).toMatch(/\d{4} .*\d{2}:\d{2}$/);

    await page.locator('.dash21-entry').first().getByRole('button', { name: /Supprimer/ }).click();
    expect(await page.locator('.dash21-entry-text').allTextContents()).toEqual(['Lam–Fa plus fluide']);
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('vonka21.journal'))) ?? '{}').notes).toHaveLength(1);
  });

  it('says a note was not saved when storage refuses it, and keeps it for this page', async () => {
    const { page } = app;
    await openApp(page);
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (this: Storage, key: string, value: string) {
        if (key === 'vonka21.journal') throw new DOMException('plein', 'QuotaExceededError');
        setItem.call(this, key, value);
      };
    });
    await page.click('#dash21Details > summary');
    await addNote(page, 'Rythme régulier');
    expect(await page.textContent('#dash21Status')).toEqual('Stockage saturé : exporte une sauvegarde globale.');
    expect(await page.locator('.dash21-entry-text').allTextContents()).toEqual(['Rythme régulier']);
  });

  it('continues to the last remembered workspace, or the studio for one it does not know', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'tab');
    await goSidebar(page, 'home');
    expect(await page.textContent('#dash21Continue')).toBe('↗ Mon Tab Lab');
    await page.click('#dash21Continue');
    expect(await shown(page, 'tab26Workspace')).toBe(true);
    expect(await page.textContent('#k491CurrentPath')).toBe('Jouer › Tab Lab');

    await goSidebar(page, 'arranger');
    await goSidebar(page, 'home');
    expect(await page.textContent('#dash21Continue')).toBe('↗ Reprendre mon activité');
    await page.click('#dash21Continue');
    expect(await shown(page, 'studioWorkspace')).toBe(true);
  });

  it('continues straight into a Tab Lab that nothing has shown since the start', async () => {
    const { context, page } = app;
    await context.addInitScript(() => localStorage.setItem('vonka21.lastWorkspace', 'tab'));
    await openApp(page);
    await page.click('#dash21Continue');
    expect(await shown(page, 'tab26Workspace')).toBe(true);
    // The grid and what follows it: six strings a step, and one loop bound per step.
    const steps = await page.locator('#tab26Grid .tab26-cell[data-string="0"]').count();
    expect(steps).toBeGreaterThan(0);
    expect(await page.locator('#tab26Grid .tab26-cell').count()).toBe(6 * steps);
    expect(await page.locator('#tab26LoopB option').count()).toBe(steps);
  });

  it('opens the latest library project only once the user agrees', async () => {
    const { page } = app;
    const project = { format: 'Vonka', version: 14, tonic: 9, mode: 'minor', chords: [{ root: 9, quality: 'min', beats: 4 }, { root: 5, quality: 'maj', beats: 4 }] };
    await page.context().addInitScript((entry) => {
      localStorage.setItem('vonka.library.2.0', JSON.stringify([entry]));
    }, { name: 'Ballade <i>du soir</i>', saved: '2025-03-02T18:20:00.000Z', project });
    await openApp(page);
    expect(await page.textContent('#dash21LastSong')).toEqual('Dernier projet enregistré : « Ballade <i>du soir</i> » · 02/03/2025');
    page.once('dialog', (dialog) => void dialog.dismiss());
    await page.click('#dash21Resume');
    expect(await page.textContent('#dash21Status')).toEqual('Ouverture annulée : ta composition actuelle est conservée.');
    expect(await page.textContent('#homeChordCount')).toBe('0');
    page.once('dialog', (dialog) => void dialog.accept());
    await page.click('#dash21Resume');
    expect(await shown(page, 'songwriterWorkspace')).toBe(true);
    await goSidebar(page, 'home');
    expect(await page.textContent('#homeChordCount')).toBe('2');
  });

  it('finds "lam" from the home search and opens it in the reference', async () => {
    const { page } = app;
    await openApp(page);
    await page.fill('#k49HomeSearch', 'lam');
    expect(await page.locator('#k49HomeResults button').first().textContent()).toContain('Lam');
    await page.press('#k49HomeSearch', 'Enter');
    await page.locator('#k47ReferenceWorkspace').waitFor({ state: 'visible' });
    expect(await page.textContent('#k47ChordName')).toBe('Lam · Am');
  });
});
