// The Solo Workshop's variants and phrase pages and the Tab Lab's shortcuts, on the real page.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, keepLook, openApp, recordLooks, useApp } from './harness';

type Step = { notes: (number | null)[] };
const storedSteps = (page: Page) => page.evaluate(() =>
  (JSON.parse(localStorage.getItem('vonka26.tab.current') ?? '{}') as { steps: Step[] }).steps.map((step) => JSON.stringify(step)));
const status = (page: Page) => page.textContent('#tab31Status');

async function openWithSolo(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'tab');
  await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
  page.on('dialog', (dialog) => void dialog.accept());
  await page.click('#tab26MoreSolo > summary');
  await page.selectOption('#tab27Length', '4');
  await page.click('#tab27Generate');
  await page.click('.tab31-workshop summary');
}

async function chooseBars(page: Page, start: string, end: string): Promise<void> {
  await page.selectOption('#tab31Start', start);
  await page.selectOption('#tab31End', end);
}

describe('Solo Workshop', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });

  it('proposes three variants of the selected bars, plays one without touching the riff, keeps one that undo takes back', async () => {
    const { page } = app;
    await openWithSolo(page);
    await keepLook(page.locator('#tab31Workshop'), 'tablab-workshop');
    await page.click('#tab31TabVariants');
    expect(await page.isVisible('#tab31PageVariants')).toBe(true);
    expect(await page.isVisible('#tab31PageEdit')).toBe(false);
    expect(await page.locator('#tab31Start option').allTextContents()).toEqual(['Mesure 1', 'Mesure 2', 'Mesure 3', 'Mesure 4']);
    await page.selectOption('#tab31Start', '3');
    await page.selectOption('#tab31End', '2');
    expect(await page.inputValue('#tab31Start')).toBe('2');

    const original = await storedSteps(page);
    await page.click('#tab31Generate');
    expect(await status(page)).toBe('✓ Trois phrases différentes créées. Écoute l’original et chaque variante avec le même accompagnement, '
      + 'puis garde ta préférée.');
    expect(await page.locator('.tab31-card h3').allTextContents())
      .toEqual(['Variante A · Mélodique', 'Variante B · Rock-blues', 'Variante C · Expressive']);
    expect(await page.locator('.tab31-card p').first().textContent()).toMatch(/^\d+ notes · 1 mesure\(s\) · hors sélection intact$/);
    await keepLook(page.locator('#tab31PageVariants'), 'tablab-variants');

    const looks = await recordLooks(page, '#tab26Grid', () =>
      [...document.querySelectorAll('#tab26Grid .tab26-col.tab26-now')].map((node) => Number(node.textContent)));
    await page.click('[aria-label="Écouter la variante B"]');
    expect(await status(page)).toBe('♫ Écoute Variante B · mêmes BPM et réglages Composer. Rien n’a été modifié dans le riff.');
    // The preview starts at the first bar of the selection.
    await expect.poll(async () => (await looks()).find((columns) => columns.length > 0)).toEqual([5]);
    await page.click('#tab31Stop');
    expect(await page.textContent('#tab26PlayStatus')).toBe('■ Lecture arrêtée.');
    expect(await storedSteps(page)).toEqual(original);

    await page.click('[aria-label="Garder la variante C"]');
    expect(await status(page)).toBe('✓ Variante C conservée. Les autres mesures sont inchangées. Tu peux Annuler.');
    const kept = await storedSteps(page);
    expect([...kept.slice(0, 4), ...kept.slice(8)]).toEqual([...original.slice(0, 4), ...original.slice(8)]);
    expect(kept.slice(4, 8)).not.toEqual(original.slice(4, 8));
    expect(await page.textContent('#tab31Variants')).toBe('Choisis les mesures puis crée trois variantes pour les comparer.');
    await page.click('#tab31Undo');
    expect(await storedSteps(page)).toEqual(original);

    // Any recorded edit drops pending variants.
    await page.click('#tab31Generate');
    expect(await page.locator('.tab31-card').count()).toBe(3);
    await page.click('#tab26CopyStep');
    expect(await page.locator('.tab31-card').count()).toBe(0);
    await page.click('#tab31Generate');
    expect(await status(page)).toBe('Les variantes nécessitent un solo de 4 colonnes par mesure. Génère un solo depuis Solo Creator.');
  });

  it('keeps the selected bars as a phrase and inserts it only into as many bars, across a reload', async () => {
    const { page } = app;
    await openWithSolo(page);
    await page.click('#tab31TabVariants');
    await chooseBars(page, '1', '2');
    const original = await storedSteps(page);
    await page.click('#tab31SaveOriginal');
    expect(await page.isVisible('#tab31PagePhrases')).toBe(true);
    expect(await status(page)).toEqual('★ « Phrase · mesures 1–2 » enregistrée dans la bibliothèque locale.');

    await page.fill('#tab31PhraseName', '  Mon lick  ');
    await page.click('#tab31SavePhrase');
    expect(await status(page)).toEqual('★ « Mon lick » enregistrée dans la bibliothèque locale.');
    expect(await page.locator('#tab31PhraseList .tab26-lib-name').allTextContents()).toEqual(['Mon lick', 'Phrase · mesures 1–2']);
    expect(await page.locator('#tab31PhraseList .muted').first().textContent()).toMatch(/^2 mesure\(s\) · \d+ notes$/);

    await page.reload();
    await goSidebar(page, 'tab');
    await page.click('.tab31-workshop summary');
    await page.click('#tab31TabVariants');
    await chooseBars(page, '4', '4');
    await page.click('#tab31TabPhrases');
    await page.getByRole('button', { name: 'Insérer « Mon lick »', exact: true }).click();
    expect(await status(page)).toEqual('Choisis 2 mesure(s) dans l’onglet Variantes pour insérer cette phrase (sélection actuelle : 1).');
    await keepLook(page.locator('#tab31PagePhrases'), 'tablab-phrases');

    await page.click('#tab31TabVariants');
    await chooseBars(page, '3', '4');
    await page.click('#tab31TabPhrases');
    await page.getByRole('button', { name: 'Insérer « Mon lick »', exact: true }).click();
    expect(await status(page)).toBe('✓ Phrase insérée sans changer les autres mesures. Tu peux Annuler.');
    expect(await storedSteps(page)).toEqual([...original.slice(0, 8), ...original.slice(0, 8)]);

    await page.getByRole('button', { name: 'Supprimer « Phrase · mesures 1–2 »', exact: true }).click();
    expect(await page.locator('#tab31PhraseList .tab26-lib-name').allTextContents()).toEqual(['Mon lick']);
  });

  it('opens the Guitar Lab on its neck, the arranger and the songwriter from the tips card', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'tab');
    await keepLook(page.locator('.tab26-head'), 'tablab-head');
    await page.click('.tab26-tips summary');
    await keepLook(page.locator('.tab26-tips'), 'tablab-tips');
    for (const [button, workspace] of [['#tab26GoNeck', '#labWorkspace'], ['#tab26GoArranger', '#arr32Workspace'],
      ['#tab26GoWriter', '#songwriterWorkspace']]) {
      await goSidebar(page, 'tab');
      await page.click(button);
      await page.locator(workspace).waitFor({ state: 'visible' });
    }
    await goSidebar(page, 'tab');
    await page.click('#tab26GoNeck');
    expect(await page.getAttribute('#labTabNeck', 'aria-selected')).toBe('true');
  });
});
