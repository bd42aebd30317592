import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, keepLook, openApp, reloadApp, useApp } from './harness';
import { refuseWrites } from './refuse-storage';
import { go } from './workspace-walk';

const WORKSPACES = [
  'homeWorkspace', 'tunerWorkspace', 'learnWorkspace', 'studioWorkspace', 'coachWorkspace', 'songwriterWorkspace',
  'arr32Workspace', 'tab26Workspace', 'labWorkspace', 'master24Workspace', 'academyWorkspace', 'k47ReferenceWorkspace',
];

/** The one workspace shown, and the lab tab shown when it is the lab. */
async function landing(page: Page): Promise<string> {
  return page.evaluate((ids) => {
    const shown = ids.filter((id) => document.getElementById(id)?.hidden === false);
    const tab = document.querySelector('#labWorkspace [role="tab"][aria-selected="true"]')?.id;
    return shown.join(',') + (shown[0] === 'labWorkspace' ? ` ${tab}` : '');
  }, WORKSPACES);
}

async function setShape(page: Page, shape: string[]): Promise<void> {
  await page.click('#labMuteAll');
  for (const [s, fret] of shape.entries()) if (fret !== 'x') await page.selectOption(`#labString${s}`, fret);
}

async function openLessonCard(page: Page, group: string, title: string): Promise<void> {
  await goSidebar(page, 'learn');
  await page.click(`#lessonGroupFilters [data-group="${group}"]`);
  await page.click(`#lessonCatalog [title="${title}"]`);
}

const grids = (page: Page) => page.evaluate(() =>
  (JSON.parse(localStorage.getItem('vonka.songwriter.1.7') ?? '{}') as { sections: { type: string; chords: unknown[] }[] })
    .sections.map((s) => [s.type, s.chords]));

describe('cross-workspace shortcuts', () => {
  const app = useApp();

  it('takes every home, dashboard and composer shortcut to its workspace', async () => {
    const { page } = app;
    await openApp(page);
    const home = [
      ['.dash-tile[data-k46-target="academy"]', 'academyWorkspace'],
      ['.dash-tile[data-k46-target="projects"]', 'labWorkspace labTabLibrary', 'Mes projets'],
      ['.dash-chip[data-k46-target="tab"]', 'tab26Workspace'],
      ['.dash-chip[data-k46-target="writer"]', 'songwriterWorkspace'],
      ['.dash-chip[data-k46-target="arranger"]', 'arr32Workspace', 'Créer › Song Arranger'],
      ['.dash-chip[data-k46-target="coach"]', 'coachWorkspace'],
      ['.dash-quick [data-k46-target="tab"]', 'tab26Workspace'],
      ['.dash-quick [data-k46-target="learn"]', 'learnWorkspace'],
      ['.dash-quick [data-k46-target="master"]', 'master24Workspace'],
      ['#dash21Writer', 'songwriterWorkspace'],
      ['#dash21Practice', 'coachWorkspace'],
      ['#dash21Lesson', 'learnWorkspace'],
      ['#dash21Neck', 'labWorkspace labTabNeck'],
      ['#goLearn', 'learnWorkspace'],
      ['#goCoach', 'coachWorkspace'],
      ['#goWriter', 'songwriterWorkspace'],
      ['#goLab', 'labWorkspace labTabNeck'],
      ['#goMaster24', 'master24Workspace'],
      ['#goTab26Card', 'tab26Workspace'],
    ];
    const landed: string[][] = [];
    for (const [selector, , path] of home) {
      // Back home without the sidebar's own checks: the shortcut's click is the one under test.
      await go(page, 'home');
      await page.click(selector);
      landed.push([selector, await landing(page), ...(path ? [(await page.textContent('#k491CurrentPath')) ?? ''] : [])]);
    }
    expect(landed).toEqual(home);

    // The lab remembers its tab, so the neck shortcut must choose it, not inherit the library.
    await goSidebar(page, 'projects');
    await goSidebar(page, 'home');
    await page.click('#dash21Neck');
    expect(await landing(page)).toBe('labWorkspace labTabNeck');

    for (const [query, where] of [
      ['Parcours de gammes', 'labWorkspace labTabNeck'],
      ['Bibliothèque Guitar Lab', 'labWorkspace labTabLibrary'],
      // The sidebar's word opens the chord and scale reference.
      ['Bibliothèque', 'k47ReferenceWorkspace'],
      ['Song Arranger', 'arr32Workspace'],
      // The plain lab entry keeps the tab last chosen.
      ['Guitar Lab', 'labWorkspace labTabLibrary'],
    ]) {
      await page.click('#quick22Open');
      await page.fill('#quick22Search', query);
      await page.press('#quick22Search', 'Enter');
      expect(await landing(page)).toBe(where);
    }

    for (const [id, where] of [['dash21ToLab', 'labWorkspace labTabCompose'], ['dash21ToWriter', 'songwriterWorkspace']]) {
      await goSidebar(page, 'studio');
      await page.locator('#k497Core details:has(#clear)').evaluate((fold) => ((fold as HTMLDetailsElement).open = true));
      await page.click(`#${id}`);
      expect(await landing(page)).toBe(where);
    }
  });

  it('shows the Guitar Lab figures and the latest project on the dashboard', async () => {
    const { page } = app;
    await page.context().addInitScript(() => {
      const project = { format: 'Vonka', version: 14, tonic: 0, mode: 'major', chords: [] };
      localStorage.setItem('vonka.library.2.0', JSON.stringify([
        { name: 'Balade', saved: 'pas une date', project },
        { name: 'Riff', saved: '2025-03-02T18:20:00.000Z', project },
      ]));
      localStorage.setItem('vonka.guitarlab.2.0', JSON.stringify({ favorites: [{ shape: [null, 0, 2, 2, 1, 0], capo: 0, label: 'Lam' }] }));
      localStorage.setItem('vonka.learn.progress', JSON.stringify([0, 5, 9]));
      localStorage.setItem('vonka.practice.v1', JSON.stringify({
        sessions: [{ date: '', level: 'beginner', minutes: 4.6, planned: 5 }, { date: '', level: 'beginner', minutes: 10.2, planned: 10 }],
        drills: [],
      }));
    });
    await openApp(page);
    const figures = await page.locator('.dash-figure').allTextContents();
    expect(figures).toEqual(['Accords maîtrisés3 / 32', 'Temps de pratique15 min', 'Mes chansons2', 'Mes doigtés1']);
    expect(await page.textContent('#dash21LastSong')).toEqual('Dernier projet enregistré : « Balade » · date non renseignée');
    expect(await page.isEnabled('#dash21Resume')).toBe(true);
    await keepLook(page, 'home-dashboard', true);

    await page.evaluate(() => localStorage.removeItem('vonka.library.2.0'));
    await goSidebar(page, 'home');
    expect(await page.textContent('#dash21Songs')).toBe('0');
    expect(await page.textContent('#dash21LastSong')).toBe('Aucun morceau sauvegardé pour le moment. Enregistre tes idées dans la bibliothèque de Guitar Lab.');
    expect(await page.isEnabled('#dash21Resume')).toBe(false);
  });

  it('opens the lesson of the chord built in the Guitar Lab, with every lesson listed', async () => {
    const { page } = app;
    await openApp(page);
    await openLessonCard(page, 'barres', 'Étudier Fa majeur');
    await page.fill('#lessonSearch', 'sol');
    await goSidebar(page, 'lab');
    await page.click('#labTabChord');

    await setShape(page, ['0', '1', 'x', 'x', 'x', 'x']);
    await page.click('#dash21BuilderLearn');
    expect(await page.textContent('#labBuilderInfo')).toBe('Accord non identifié. Essaie une autre position.');
    await setShape(page, ['x', '3', '2', '0', '0', '0']);
    await page.click('#dash21BuilderLearn');
    expect(await page.textContent('#labBuilderInfo')).toMatch(/^\S.* n['’]est pas dans les 32 leçons\. Tu peux cependant l['’]ajouter au Studio\.$/);
    expect(await landing(page)).toBe('labWorkspace labTabChord');

    await setShape(page, ['x', '0', '2', '2', '1', '0']);
    await page.click('#dash21BuilderLearn');
    expect(await landing(page)).toBe('learnWorkspace');
    expect(await page.textContent('#lessonName')).toBe('La mineur (Am)');
    expect(await page.isVisible('#chordLessonArea')).toBe(true);
    expect(await page.inputValue('#lessonSearch')).toBe('');
    expect(await page.getAttribute('#lessonGroupFilters [data-group="tous"]', 'aria-pressed')).toBe('true');
    expect(await page.locator('#lessonCatalog .learn-card').count()).toBe(32);
  });

  it('sets the drill to this lesson and the next, wrapping after the last', async () => {
    const { page } = app;
    await openApp(page);
    for (const [title, pair] of [['Étudier Do♯ mineur', ['31', '0']], ['Étudier Si mineur', ['25', '26']]] as const) {
      await openLessonCard(page, 'barres', title);
      await page.click('#dash21LessonCoach');
      expect(await landing(page)).toBe('coachWorkspace');
      expect([await page.inputValue('#drillChordA'), await page.inputValue('#drillChordB')]).toEqual(pair);
    }
    expect(await page.textContent('#drillNameB')).toBe(await page.locator('#drillChordB option:checked').textContent());
  });

  it('adds the lesson chord to the last section of the song, and refuses at 32 sections', async () => {
    const { page } = app;
    await openApp(page);
    await openLessonCard(page, 'essentiels', 'Étudier La mineur');
    await page.click('#dash21LessonWriter');
    expect(await landing(page)).toBe('songwriterWorkspace');
    expect(await page.textContent('#swStatus')).toMatch(/^✓ .*Am.* ajouté au dernier couplet depuis Apprendre\.$/);
    expect(await grids(page)).toEqual([['couplet', [{ root: 9, quality: 'min', beats: 4 }]]]);
    expect(await page.locator('#swSectionList .sw-card').count()).toBe(1);

    await page.evaluate(() => localStorage.setItem('vonka.songwriter.1.7', JSON.stringify({
      title: 'Pleine', author: '', sections: Array.from({ length: 32 }, () => ({ type: 'refrain', chords: [] })),
    })));
    await reloadApp(page);
    await openLessonCard(page, 'essentiels', 'Étudier La mineur');
    await page.click('#dash21LessonWriter');
    expect(await landing(page)).toBe('learnWorkspace');
    expect(await page.textContent('#quizFeedback')).toBe('La chanson a atteint sa limite de sections.');
    expect((await grids(page)).every(([, chords]) => (chords as unknown[]).length === 0)).toBe(true);
  });

  it('says the chord was not saved when storage refuses the song', async () => {
    const { page } = app;
    await refuseWrites(page.context(), 'vonka.songwriter.1.7');
    await openApp(page);
    await openLessonCard(page, 'essentiels', 'Étudier Mi mineur');
    await page.click('#dash21LessonWriter');
    expect(await landing(page)).toBe('songwriterWorkspace');
    const status = (await page.textContent('#swStatus')) ?? '';
    expect(status).toContain('n’a pas pu être enregistrée');
    expect(status).not.toContain('✓');
  });
});
