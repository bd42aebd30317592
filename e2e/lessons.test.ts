import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

const answer = (page: Page, name: string) => page.locator('#quizAnswers button', { hasText: name });

async function openLearn(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'learn');
  await page.waitForSelector('#learnWorkspace:not([hidden]) #lessonCatalog button');
}

describe('lessons', () => {
  const app = useApp();

  it('masters a lesson through its quiz, and the progress survives a reload', async () => {
    const { page } = app;
    await openLearn(page);
    expect(await page.textContent('#catalogCount')).toBe('8 accords affichés sur 32');

    await page.locator('#lessonCatalog button', { hasText: 'La mineur' }).first().click();
    expect(await page.textContent('#lessonCount')).toBe('Leçon 6 / 32 · Essentiels');
    expect(await page.textContent('#quizQuestion')).toEqual('Quelle note est la tierce mineure de La mineur (Am) ?');
    // A minor rotates its choices by one: the right answer, Do, comes last.
    expect(await page.locator('#quizAnswers button').allTextContents()).toEqual(['La (A)', 'La♯ (A♯)', 'Si (B)', 'Do (C)']);

    await answer(page, 'Si (B)').click();
    expect(await page.textContent('#quizFeedback')).toEqual('Pas encore ! Réécoute l’accord et recherche sa tierce mineure.');
    expect(await answer(page, 'Si (B)').getAttribute('class')).toContain('incorrect');

    await answer(page, 'Do (C)').click();
    expect(await page.textContent('#quizFeedback')).toEqual('✓ Bonne réponse ! La mineur (Am) est maintenant maîtrisé.');
    expect(await page.textContent('#quizScore')).toBe('1 accord maîtrisé sur 32');
    expect(await page.getAttribute('#learnProgressBar', 'aria-valuenow')).toBe('1');
    expect(await page.locator('#quizAnswers button:disabled').count()).toBe(4);
    expect(await page.locator('#lessonCatalog .learn-card.done').count()).toBe(1);

    await reloadApp(page);
    await goSidebar(page, 'learn');
    expect(await page.textContent('#quizScore')).toBe('1 accord maîtrisé sur 32');
    expect(await page.evaluate(() => localStorage.getItem('vonka.learn.progress'))).toBe('[5]');
    await page.locator('#lessonCatalog button', { hasText: 'La mineur' }).first().click();
    expect(await page.textContent('#quizFeedback')).toBe('✓ Leçon réussie. Tu peux passer à la suivante.');
  });

  it('searches every group, wraps after the last lesson and adds the chord to the composer', async () => {
    const { page } = app;
    await openLearn(page);
    await page.fill('#lessonSearch', 'am7');
    expect(await page.textContent('#lessonCatalog')).toBe('Aucun accord trouvé. Essaie un autre nom ou un autre parcours.');
    await page.click('#lessonGroupFilters [data-group="tous"]');
    expect(await page.locator('#lessonCatalog .learn-card-label').allTextContents()).toEqual(['La mineur 7 (Am7)']);

    await page.fill('#lessonSearch', 'do♯');
    await page.locator('#lessonCatalog button').first().click();
    expect(await page.textContent('#lessonNext')).toBe('Revenir au début ↺');
    await page.click('#lessonNext');
    expect(await page.textContent('#lessonCount')).toBe('Leçon 1 / 32 · Essentiels');
    expect(await page.isDisabled('#lessonPrevious')).toBe(true);
    expect(await page.textContent('#lessonStrings')).toEqual(
      'Cordes (Mi grave → Mi aigu), cases réelles : × · 3 · 2 · ○ · 1 · ○   (○ = à vide / sur capo, × = ne pas jouer)',
    );

    await page.click('#lessonAdd');
    expect(await page.isVisible('#studioWorkspace')).toBe(true);
    expect(await page.textContent('#saveStatus')).toBe('Do majeur (C major) ajouté à ta composition.');
  });

  it('opens the reference’s scale on the scales topic with the composer’s key', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'reference');
    await page.click('#k47TabScales');
    await page.selectOption('#k47ScaleRoot', '9');
    await page.selectOption('#k47ScaleType', 'minor');
    await page.click('#k47ScaleToLearn');
    expect(await page.isVisible('#scaleLessonArea')).toBe(true);
    expect(await page.inputValue('#learnKey')).toBe('9');
    expect(await page.inputValue('#learnMode')).toBe('minor');
    expect(await page.locator('#learnScaleNotes li').allTextContents()).toEqual(
      ['La (A)', 'Si (B)', 'Do (C)', 'Ré (D)', 'Mi (E)', 'Fa (F)', 'Sol (G)'],
    );
    expect(await page.inputValue('#tonic')).toBe('9');
    expect(await page.inputValue('#mode')).toBe('minor');
  });
});
