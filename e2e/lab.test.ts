import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, keepLook, openApp, reloadApp, useApp } from './harness';

const text = (page: Page, id: string) => page.textContent(`#${id}`);
const cardNames = (page: Page) => page.locator('#progression .k497-card-name').allTextContents();

function answerNext(page: Page, accept: boolean): void {
  page.once('dialog', (dialog) => void (accept ? dialog.accept() : dialog.dismiss()));
}

async function download(page: Page, click: () => Promise<void>): Promise<{ name: string; text: string; path: string }> {
  const [event] = await Promise.all([page.waitForEvent('download'), click()]);
  const path = await event.path();
  return { name: event.suggestedFilename(), text: readFileSync(path, 'utf8'), path };
}

async function openLab(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'lab');
  await page.waitForSelector('#labWorkspace:not([hidden])');
}

describe('Guitar Lab', () => {
  const app = useApp();

  it('shows a scale on the neck, plays a note by click or keyboard, and names a fingering', async () => {
    const { page } = app;
    await openLab(page);
    expect(await text(page, 'labTitle')).toEqual("Vonk'a 3.0 · Guitar Lab");
    expect(await page.getAttribute('#labTabNeck', 'aria-selected')).toBe('true');
    expect(await page.getAttribute('#labTabChord', 'tabindex')).toBe('-1');

    await page.selectOption('#labKey', '9');
    await page.selectOption('#labScale', 'pminor');
    // On the high Mi string, A minor pentatonic from the open string to fret 15: 0 3 5 8 10 12 15.
    expect(await page.locator('#labNeck .lab-dot[data-corde="1"]').evaluateAll((dots) => dots.map((d) => d.getAttribute('data-fret'))))
      .toEqual(['0', '3', '5', '8', '10', '12', '15']);
    const highA = page.locator('#labNeck .lab-dot[data-corde="1"][data-fret="5"]');
    expect(await highA.getAttribute('class')).toContain('lab-tonic');
    await highA.click();
    expect(await text(page, 'labNeckInfo')).toBe('La 4 · corde 1 · case 5 · degré 1 de la gamme.');
    const lowG = page.locator('#labNeck .lab-dot[data-corde="6"][data-fret="3"]');
    await lowG.focus();
    await page.keyboard.press('Enter');
    expect(await text(page, 'labNeckInfo')).toBe('Sol 2 · corde 6 · case 3 · degré 5 de la gamme.');
    expect(await lowG.getAttribute('aria-label')).toMatch(/Sol 2 · corde 6 · case 3 · degré 5 de la gamme\.$/);
    await page.selectOption('#labLabels', 'degrees');
    expect(await highA.textContent()).toBe('1');
    await keepLook(page, 'lab-neck', true);

    // The state survives a reload.
    await reloadApp(page);
    await goSidebar(page, 'lab');
    expect(await page.inputValue('#labScale')).toBe('pminor');
    expect(await page.locator('#labNeck .lab-dot[data-corde="1"][data-fret="5"]').textContent()).toBe('1');

    await page.click('#labTabChord');
    expect(await page.isHidden('#labPageNeck')).toBe(true);
    expect(await text(page, 'labBuilderInfo')).toEqual('Accord reconnu : Do · C · Notes : C · E · G · C · E');
    await page.selectOption('#labString0', '0');
    expect(await text(page, 'labBuilderInfo')).toEqual('Accord reconnu : Do · C / E · Notes : E · C · E · G · C · E');
    await page.selectOption('#labString0', 'x');

    await page.click('#labSaveFavorite');
    expect(await text(page, 'labBuilderInfo')).toBe('★ Doigté enregistré dans les favoris.');
    await page.click('#labSaveFavorite');
    expect(await text(page, 'labBuilderInfo')).toBe('Ce doigté est déjà dans les favoris.');
    expect(await page.locator('#labFavorites li').allTextContents()).toEqual(['Do · C×–3–2–0–1–0Voir×']);
    await keepLook(page, 'lab-builder', true);

    await page.click('#labMuteAll');
    await page.click('#labSaveFavorite');
    expect(await text(page, 'labBuilderInfo')).toBe('Sélectionne au moins une corde avant de mémoriser.');
    expect(await page.isDisabled('#labAddStudio')).toBe(true);
    await page.click('#labFavorites button:text("Voir")');
    expect(await text(page, 'labBuilderInfo')).toEqual('Accord reconnu : Do · C · Notes : C · E · G · C · E');

    await page.click('#labAddStudio');
    await page.waitForSelector('#studioWorkspace:not([hidden])');
    expect(await text(page, 'saveStatus')).toBe('Do · C ajouté depuis le créateur d’accords.');
  });

  it('follows the capo: hidden frets below it, sounding names in the builder, the capo kept with a favourite', async () => {
    const { page } = app;
    await app.context.addInitScript(() => localStorage.setItem('vonka.capo', '2'));
    await openLab(page);
    expect(await page.textContent('#labNeck .lab-capo-text')).toBe('CAPO 2');
    const frets = await page.locator('#labNeck .lab-dot').evaluateAll((dots) => dots.map((d) => Number(d.getAttribute('data-fret'))));
    expect(Math.min(...frets)).toBe(2);
    await keepLook(page.locator('#labNeck'), 'lab-capo');

    await page.click('#labTabChord');
    expect(await text(page, 'labBuilderInfo')).toEqual('Accord reconnu : Ré · D · Notes : D · F# · A · D · F#');
    await page.click('#labSaveFavorite');
    expect(await page.locator('#labFavorites li span').textContent()).toBe('Capo 2 · ×–3–2–0–1–0');
  });

  it('walks the neck’s scale note by note, and starts a run in the composer’s key', async () => {
    const { page } = app;
    await openLab(page);
    await page.selectOption('#labKey', '9');
    await page.selectOption('#labScale', 'pminor');
    expect(await text(page, 'k23ScaleTarget')).toBe('A · Pentatonique mineure');
    expect(await text(page, 'k23ScaleHint')).toBe('Prêt à pratiquer · montée puis descente.');
    expect(await page.isDisabled('#k23ScaleNext')).toBe(true);

    await page.click('#k23ScaleStart');
    expect(await text(page, 'k23ScaleTarget')).toBe('La (A)4 · étape 1 / 11');
    expect(await text(page, 'k23ScaleHint')).toEqual('Suggestion : corde 1 · case 5. D’autres positions restent possibles.');
    for (let i = 0; i < 10; i++) await page.click('#k23ScaleNext');
    expect(await text(page, 'k23ScaleFeedback')).toEqual('✓ Note validée. À toi de jouer la suivante !');
    expect(await page.locator('#k23ScaleChips li.done').count()).toBe(10);
    await keepLook(page, 'lab-scale-run', true);
    await page.click('#k23ScaleNext');
    expect(await text(page, 'k23ScaleFeedback')).toEqual('✓ Parcours terminé : 11 notes travaillées. Bravo !');
    expect(await page.locator('#k23ScalePanel dd').allTextContents()).toEqual(['1', '11', 'A · pentatonique mineure']);

    // A new scale ends a run without recording it.
    await page.click('#k23ScaleStart');
    await page.click('#k23ScaleNext');
    await page.selectOption('#labScale', 'major');
    expect(await text(page, 'k23ScaleTarget')).toBe('A · Majeure');
    expect(await page.locator('#k23ScalePanel dd').allTextContents()).toEqual(['1', '12', 'A · pentatonique mineure']);

    await goSidebar(page, 'studio');
    await page.selectOption('#k497Key', '4');
    await page.selectOption('#k497Mode', 'harmonic');
    await page.click('details:has(#k23FromStudioScale) > summary');
    await page.click('#k23FromStudioScale');
    await page.waitForSelector('#labPageNeck:not([hidden])');
    expect(await page.inputValue('#labKey')).toBe('4');
    expect(await page.inputValue('#labScale')).toBe('minor');
    expect(await text(page, 'k23ScaleTarget')).toBe('Mi (E)4 · étape 1 / 15');
  });

  it('sends a mood progression to the composer and the songwriter, then analyses the song for the coach', async () => {
    const { page } = app;
    await openLab(page);
    await page.click('#labTabCompose');
    await page.selectOption('#labComposeKey', '9');
    await page.selectOption('#labComposeMode', 'minor');
    await page.selectOption('#labMood', 'drive');
    expect(await page.locator('#labIdea li').allTextContents()).toEqual([
      'Lam · AmDegré i', 'Sol · GDegré VII', 'Fa · FDegré VI', 'Sol · GDegré VII',
    ]);
    expect(await text(page, 'labIdeaWhy')).toBe('L’alternance avec les accords de tension soutient les couplets ou refrains énergiques.');
    await page.click('#labTriads button:has-text("Mim")');
    expect(await page.locator('#labIdea li').last().textContent()).toBe('Mim · EmDegré v');
    await keepLook(page, 'lab-inspiration', true);

    await page.click('#labSendStudio');
    await page.waitForSelector('#studioWorkspace:not([hidden])');
    expect(await text(page, 'saveStatus')).toEqual('✦ Guitar Lab : progression transférée. Tu peux l’écouter et modifier son rythme.');
    expect(await page.inputValue('#tonic')).toBe('9');
    expect(await page.inputValue('#mode')).toBe('minor');

    // The composer now holds work: sending again asks, and a refusal keeps it.
    await goSidebar(page, 'lab');
    answerNext(page, false);
    await page.click('#labSendStudio');
    expect(await text(page, 'labComposeStatus')).toEqual('Envoi annulé : ta progression actuelle est conservée.');

    await page.click('#labSendWriter');
    await page.waitForSelector('#songwriterWorkspace:not([hidden])');
    expect(await text(page, 'swStatus')).toEqual('✦ Nouvelle section ajoutée depuis Guitar Lab. Écris tes paroles !');

    await goSidebar(page, 'lab');
    await page.click('#labTabPractice');
    expect(await text(page, 'labSongSummary')).toEqual(
      '4 accords dans la grille · 4 accords différents. Travail suggéré : 2 min par accord puis 3 min par transition.');
    expect(await page.locator('#labSongChords h4').allTextContents()).toEqual(['Lam · Am', 'Sol · G', 'Fa · F', 'Mim · Em']);
    expect(await text(page, 'labSongPathText')).toEqual(
      'Commence lentement à 60 BPM : Lam · Am → Sol · G → Fa · F → Mim · Em. Change sur chaque premier temps, puis accélère progressivement.');
    await keepLook(page, 'lab-songs', true);

    await page.click('#labToCoach');
    await page.waitForSelector('#coachWorkspace:not([hidden])');
    expect(await text(page, 'drillHint')).toEqual('Guitar Lab : travaille les deux premiers accords de ta chanson avec le métronome.');
    expect(await text(page, 'drillNameA')).toBe('Lam · Am');
    expect(await text(page, 'drillNameB')).toBe('Sol · G');
  });

  it('keeps project snapshots, opens one only after asking, and exports and imports the library', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'studio');
    await page.locator('#k497HarmonyGroup > summary').click();
    await page.locator('#degrees button').nth(0).click();
    await goSidebar(page, 'projects');
    await page.waitForSelector('#labPageLibrary:not([hidden])');
    expect(await text(page, 'labLibraryCount')).toBe('0 morceau');

    await page.fill('#labProjectName', '  Ma ballade  ');
    await page.click('#labLibrarySave');
    expect(await text(page, 'labLibraryStatus')).toEqual('« Ma ballade » enregistré sur cet appareil. Pense aussi à exporter le JSON.');
    expect(await text(page, 'labLibraryCount')).toBe('1 morceau');
    expect(await page.locator('#labLibraryList li span').textContent()).toMatch(/^\d{2}\/\d{2}\/\d{4} · 1 accords · 1 sections$/);
    await keepLook(page, 'lab-library', true);

    const entry = await download(page, () => page.click('#labLibraryList button:text("Exporter")'));
    expect(entry.name).toBe('vonka_1.json');
    expect(JSON.parse(entry.text)).toMatchObject({ format: 'Vonka', chords: [{ root: 0, quality: 'maj' }] });
    expect(JSON.parse(entry.text)).not.toHaveProperty('arranger');

    // Opening replaces the current work: it asks, and a refusal keeps everything.
    await goSidebar(page, 'studio');
    await page.locator('#degrees button').nth(1).click();
    expect(await cardNames(page)).toEqual(['Do · C', 'Rém · Dm']);
    await goSidebar(page, 'projects');
    answerNext(page, false);
    await page.click('#labLibraryList button:text("Ouvrir")');
    expect(await text(page, 'labLibraryStatus')).toEqual('Ouverture annulée : ta composition actuelle est conservée.');
    answerNext(page, true);
    await page.click('#labLibraryList button:text("Ouvrir")');
    expect(await text(page, 'labLibraryStatus')).toEqual('Ouverture du projet « Ma ballade » demandée. Consulte Songwriter ou Studio.');
    // The composer shows the opened project when it is shown.
    await goSidebar(page, 'studio');
    expect(await cardNames(page)).toEqual(['Do · C']);
    await goSidebar(page, 'projects');
    await page.waitForSelector('#labPageLibrary:not([hidden])');

    const file = await download(page, () => page.click('#labLibraryExport'));
    expect(file.name).toBe('vonka_bibliotheque.json');
    expect(JSON.parse(file.text)).toMatchObject({ format: 'VonkaLibrary', version: 1, items: [{ name: 'Ma ballade' }] });

    answerNext(page, true);
    await page.click('#labLibraryList button:text("Supprimer")');
    expect(await text(page, 'labLibraryCount')).toBe('0 morceau');
    await page.setInputFiles('#labLibraryFile', file.path);
    await expect.poll(() => text(page, 'labLibraryStatus')).toBe('1 morceau(x) importé(s).');
    await page.setInputFiles('#labLibraryFile', file.path);
    await expect.poll(() => text(page, 'labLibraryStatus')).toBe('0 morceau(x) importé(s).');
    await page.setInputFiles('#labLibraryFile', { name: 'x.json', mimeType: 'application/json', buffer: Buffer.from('{"format":"Vonka"}') });
    await expect.poll(() => text(page, 'labLibraryStatus')).toEqual('Impossible d’importer : Ce fichier ne contient pas une bibliothèque Vonk’a.');

    // A refused write is said and nothing is listed as saved.
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('plein', 'QuotaExceededError');
      };
    });
    await page.click('#labLibrarySave');
    expect(await text(page, 'labLibraryStatus')).toEqual('Stockage plein : exporte tes projets JSON et libère de l’espace.');
    expect(await text(page, 'labLibraryCount')).toBe('1 morceau');
  });
});
