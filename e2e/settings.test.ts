import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, useApp } from './harness';

const SELECTORS = '[data-k482-notation]';
const selectorValues = (page: Page) => page.$$eval(SELECTORS, (nodes) => nodes.map((n) => (n as HTMLSelectElement).value));
const texts = (page: Page, selector: string) => page.locator(selector).allTextContents();
const degreeNames = (page: Page) => texts(page, '#degrees button strong');

async function openGroup(page: Page, id: string): Promise<void> {
  if (!(await page.locator(`#${id}`).evaluate((d) => (d as HTMLDetailsElement).open))) await page.click(`#${id} > summary`);
}

// One launcher and browser for the file; each test still gets a fresh context.
const app = useApp();

describe('notation setting', () => {
  it('a choice on any selector moves every other one at once and renames the views; a reload keeps it', async () => {
    const { page } = app;
    await openApp(page);
    // The settings page, the composer's and the reference's guides, and a tool bar per neck.
    const count = (await selectorValues(page)).length;
    expect(count).toBeGreaterThanOrEqual(4);
    const allShow = async (value: string) => expect(await selectorValues(page)).toEqual(Array(count).fill(value));
    await allShow('both');
    expect(await texts(page, '#k49SettingsPreview span')).toEqual(['Do · C', 'Lam · Am', 'Fa♯m · F#m', 'Ré7 · D7']);

    // The composer's guide, in the key of Fa: its key selectors take the flats.
    await goSidebar(page, 'studio');
    await page.selectOption('#k497Key', '5');
    await openGroup(page, 'k497SongGroup');
    await page.selectOption('#quickGuide select', 'en');
    await allShow('en');
    expect((await degreeNames(page)).slice(0, 4)).toEqual(['F', 'Gm', 'Am', 'Bb']);
    expect((await texts(page, '#tonic option')).slice(0, 4)).toEqual(['C', 'Db', 'D', 'Eb']);
    expect((await texts(page, '#k497Key option')).slice(0, 4)).toEqual(['C', 'Db', 'D', 'Eb']);
    // Like every name, the previews spell in the key's sharps or flats.
    expect(await texts(page, '#k49SettingsPreview span')).toEqual(['C', 'Am', 'Gbm', 'D7']);
    expect(await texts(page, '#k49ModalPreview span')).toEqual(['C', 'Am', 'Gbm', 'D7']);

    // The composer's neck tool bar, back in the key of Do.
    await page.selectOption('#k497Key', '0');
    await openGroup(page, 'k497HarmonyGroup');
    await page.selectOption('#neckPanel .k484-tools select', 'fr');
    await allShow('fr');
    expect((await degreeNames(page)).slice(0, 3)).toEqual(['Do', 'Rém', 'Mim']);
    expect((await texts(page, '#tonic option')).slice(0, 2)).toEqual(['Do', 'Do♯']);

    // The reference's guide renames its catalogue.
    await goSidebar(page, 'reference');
    expect(await page.textContent('#k47ChordName')).toBe('Do');
    await page.click('.k47-guide > summary');
    await page.selectOption('.k47-guide select', 'en');
    await allShow('en');
    expect(await page.textContent('#k47ChordName')).toBe('C');
    expect(await page.locator('#k47ChordCards .k47-card strong').first().textContent()).toBe('C');

    // The settings page's own selector, then a reload.
    await goSidebar(page, 'settings');
    await page.getByLabel('Nom des notes et des accords').selectOption('fr');
    await allShow('fr');
    expect(await texts(page, '#k49SettingsPreview span')).toEqual(['Do', 'Lam', 'Fa♯m', 'Ré7']);
    await openApp(page);
    await allShow('fr');
    expect(await texts(page, '#k49SettingsPreview span')).toEqual(['Do', 'Lam', 'Fa♯m', 'Ré7']);
    // The composer is drawn when it is shown.
    await goSidebar(page, 'studio');
    expect((await degreeNames(page)).slice(0, 2)).toEqual(['Do', 'Rém']);
  });
});

/** Every key selector of the page: composer, library, lessons, lab and reference. */
const NOTE_SELECTORS = ['tonic', 'k497Key', 'libRoot', 'learnKey', 'labKey', 'labComposeKey', 'k47ChordRoot', 'k47ScaleRoot'];
/** Each selector's twelve note options, as read. */
const noteOptions = (page: Page) =>
  page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id,
    [...(document.getElementById(id) as HTMLSelectElement).options].filter((o) => /^\d+$/.test(o.value)).map((o) => o.text)])), NOTE_SELECTORS);

describe('note selectors', () => {
  it('follow the notation from the start: both names by default, letters after International and a reload', async () => {
    const { page } = app;
    await openApp(page);
    const both = ['Do (C)', 'Do♯ (C#)', 'Ré (D)', 'Ré♯ (D#)', 'Mi (E)', 'Fa (F)', 'Fa♯ (F#)', 'Sol (G)', 'Sol♯ (G#)', 'La (A)', 'La♯ (A#)', 'Si (B)'];
    expect(await noteOptions(page)).toEqual(Object.fromEntries(NOTE_SELECTORS.map((id) => [id, both])));

    await goSidebar(page, 'settings');
    await page.getByLabel('Nom des notes et des accords').selectOption('en');
    await openApp(page);
    const letters = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];
    expect(await noteOptions(page)).toEqual(Object.fromEntries(NOTE_SELECTORS.map((id) => [id, letters])));
    expect(await page.locator('#k47ChordRoot option').first().textContent()).toBe('Toutes les notes');
  });
});

describe('settings page', () => {
  it('shows its cards, mirrors the tuner settings and opens them', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'settings');
    const settings = page.locator('#k49SettingsWorkspace');
    expect(await settings.locator('h1').textContent()).toBe('Mes paramètres');
    expect(await settings.locator('h2').allTextContents()).toEqual(['Affichage & confort', 'Guitare & rythme', 'Mes données en sécurité']);
    for (const name of [/^Accordeur/, /^Métronome/, /Sortie audio/, 'Utiliser la sortie par défaut', '↓ Tout sauvegarder', '↑ Restaurer']) {
      expect(await settings.getByRole('button', { name }).isVisible(), String(name)).toBe(true);
    }
    expect(await page.getByRole('status', { name: 'Aperçu des accords' }).locator('span').count()).toBe(4);
    expect(await page.textContent('#k412TunerSummary')).toBe('Standard · E A D G B E · La 440 Hz');

    await goSidebar(page, 'tuner');
    await page.click('#k411Settings > summary');
    await page.selectOption('#tunerTuning', 'dropd');
    await page.locator('#tunerA4').fill('432');
    await page.click('#k411Settings > summary');
    await goSidebar(page, 'settings');
    expect(await page.textContent('#k412TunerSummary')).toBe('Drop D · D A D G B E · La 432 Hz');
    await page.click('#k412OpenTuner');
    expect(await page.isVisible('#tunerWorkspace')).toBe(true);
    expect(await page.locator('#k411Settings').evaluate((d) => (d as HTMLDetailsElement).open)).toBe(true);

    await goSidebar(page, 'settings');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#k412Backup')]);
    expect(download.suggestedFilename()).toBe('vonka_4_9_13_sauvegarde_complete.json');
    expect(await page.textContent('#k412BackupStatus')).toBe('✓ Sauvegarde complète demandée. Conserve le fichier dans un emplacement sûr.');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#k412Restore')]);
    expect(await chooser.element().getAttribute('id')).toBe('dash21BackupFile');
  });

  it('its comfort switch and the header toggle follow each other', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'settings');
    const toggle = page.getByRole('switch', { name: /Mode confort/ });
    const comfortOn = () => page.evaluate(() => document.body.classList.contains('ui25-comfort'));
    expect(await toggle.isChecked()).toBe(false);

    await toggle.check();
    expect(await comfortOn()).toBe(true);
    expect(await page.textContent('#ui25Comfort')).toBe('A− Normal');
    expect(await page.getAttribute('#ui25Comfort', 'aria-pressed')).toBe('true');

    await page.click('#ui25Comfort');
    expect(await comfortOn()).toBe(false);
    expect(await toggle.isChecked()).toBe(false);
    await page.click('#ui25Comfort');
    expect(await toggle.isChecked()).toBe(true);
  });
});
