import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, useApp } from './harness';

const CARDS = '#k47ChordCards .k47-card';

async function openReference(page: Page): Promise<void> {
  await openApp(page);
  await page.click('#k46Sidebar [data-k46-target="reference"]');
  await page.locator('#k47ReferenceWorkspace').waitFor({ state: 'visible' });
}

const favourites = (page: Page) => page.locator('#k49Favorites button').allTextContents();

describe('reference workspace', () => {
  const app = useApp();

  it('lists the catalogue 12 at a time and narrows it with the filters', async () => {
    const { page } = app;
    await openReference(page);
    expect(await page.textContent('#k47ChordCount')).toBe(
      '276 accords pour les filtres choisis · 276 avec au moins un doigté vérifié.',
    );
    expect(await page.locator(CARDS).count()).toBe(12);
    expect(await page.textContent('#k47ChordName')).toBe('Do · C');
    await page.click('#k47MoreChords');
    expect(await page.locator(CARDS).count()).toBe(24);

    await page.click('.k47-filters summary');
    await page.selectOption('#k47ChordQuality', 'm7b5');
    expect(await page.locator(CARDS).count()).toBe(12);
    expect(await page.isHidden('#k47MoreChords')).toBe(true);
    await page.selectOption('#k47ChordRoot', '9');
    expect(await page.locator(CARDS).allTextContents()).toEqual(['Lam7♭5 · Am7♭52 positions vérifiées']);
    expect(await page.textContent('#k47ChordName')).toBe('Lam7♭5 · Am7♭5');

    await page.selectOption('#k47RefCapo', '3');
    expect(await page.textContent('#k492CapoValue')).toBe('Case 3');
    expect(await page.textContent('#k47ChordSub')).toMatch(/^Son réel\s: Lam7♭5 · Am7♭5 · position guitare\s: .+ · capo 3$/);
  });

  it('finds chords by name, opens one in the catalogue and sends it to the composer', async () => {
    const { page } = app;
    await openReference(page);
    await page.fill('#k49ChordSearch', 'fa dièse m7');
    expect(await page.locator('#k49ChordResults button').allTextContents()).toEqual(
      ['Fa♯m7 · F#m7Voir les positions et les notes'],
    );
    await page.fill('#k49ChordSearch', 'septième');
    expect(await page.locator('#k49ChordResults button').count()).toBe(12);
    await page.fill('#k49ChordSearch', 'xyz');
    expect(await page.textContent('#k49ChordResults')).toBe('Aucun accord correspondant. Essaie C, Do, Am7, Lam7 ou F#m.');

    await page.fill('#k49ChordSearch', 'Lam · Am');
    await page.click('#k49ChordResults button');
    expect(await page.textContent('#k47ChordName')).toBe('Lam · Am');
    expect(await page.inputValue('#k47ChordRoot')).toBe('9');
    expect(await page.inputValue('#k47ChordQuality')).toBe('min');
    expect(await page.locator(CARDS).count()).toBe(1);

    await page.click('#k47ChordToComposer');
    await page.locator('#studioWorkspace').waitFor({ state: 'visible' });
    expect(await page.textContent('#saveStatus')).toBe('Lam · Am ajouté depuis la bibliothèque.');
  });

  it('opens the chord typed on the home search, spelled as written, and reaches every root of a family', async () => {
    const { page } = app;
    await openApp(page);
    const open = async (text: string) => {
      await page.click('#k46Sidebar [data-k46-target="home"]');
      await page.fill('#k49HomeSearch', text);
      await page.press('#k49HomeSearch', 'Enter');
      await page.locator('#k47ReferenceWorkspace').waitFor({ state: 'visible' });
      return page.textContent('#k47ChordName');
    };
    for (const [typed, name] of [['Em6', 'Mim6 · Em6'], ['A7sus4', 'La7sus4 · A7sus4'], ['C9', 'Do9 · C9'], ['CM7', 'Domaj7 · Cmaj7'],
      ['Bm7b5', 'Sim7♭5 · Bm7♭5'], ['Mib', 'Mi♭ · Eb']]) {
      expect(await open(typed), typed).toBe(name);
    }
    expect(await open('Bbmaj7')).toBe('Si♭maj7 · Bbmaj7');
    expect(await page.textContent('#k47ChordSub')).toEqual('Notes : Si♭ (B♭) – Ré (D) – Fa (F) – La (A)');

    expect(await open('Do7')).toBe('Do7 · C7');
    expect(await page.textContent('#k47ChordSub')).toEqual('Notes : Do (C) – Mi (E) – Sol (G) – Si♭ (B♭)');
    await page.click('#k49ChordInfo');
    expect(await page.textContent('#k49ChordExplanation')).toMatch(/Notes de l['’]accord\s: Do \(C\) · Mi \(E\) · Sol \(G\) · Si♭ \(B♭\)\./);

    await page.fill('#k49ChordSearch', 'sus4');
    const names = await page.locator('#k49ChordResults button strong').allTextContents();
    expect(names.map((name) => name.split(' · ')[1])).toEqual(
      ['Csus4', 'C#sus4', 'Dsus4', 'D#sus4', 'Esus4', 'Fsus4', 'F#sus4', 'Gsus4', 'G#sus4', 'Asus4', 'A#sus4', 'Bsus4'],
    );
  });

  it('keeps a favourite across a reload', async () => {
    const { page } = app;
    await openReference(page);
    await page.locator(CARDS, { hasText: 'Dom · Cm' }).click();
    expect(await page.textContent('#k49FavoriteToggle')).toBe('☆ Ajouter aux favoris');
    await page.click('#k49FavoriteToggle');
    expect(await page.textContent('#k49FavoriteToggle')).toBe('★ Retirer des favoris');
    expect(await favourites(page)).toEqual(['★ Dom · Cm']);

    await openReference(page);
    expect(await favourites(page)).toEqual(['★ Dom · Cm']);
    await page.click('#k49Favorites button');
    expect(await page.textContent('#k47ChordName')).toBe('Dom · Cm');
    expect(await page.getAttribute('#k49FavoriteToggle', 'aria-pressed')).toBe('true');
    expect(await page.evaluate(() => localStorage.getItem('vonka49.chordFavorites.v1'))).toBe('["0:min"]');
  });
});
