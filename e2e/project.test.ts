import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp, waitForBoot } from './harness';
import { plainText } from '../scripts/typography.mjs';

const PROJECT_KEYS = [
  'format', 'version', 'lab', 'tuner', 'writer', 'mixer', 'tonic', 'mode', 'seventh', 'tempo', 'beats', 'chords',
  'songSections', 'songVerseCount', 'songPlan', 'songTitle', 'arranger', 'capo', 'positions', 'mood', 'rhythm',
];

function project(changes: Record<string, unknown> = {}) {
  return {
    format: 'Vonka',
    version: 14,
    tonic: 9,
    mode: 'minor',
    seventh: false,
    tempo: 100,
    beats: 4,
    chords: [{ root: 9, quality: 'min', beats: 4 }, { rest: true, beats: 2 }, { root: 5, quality: 'maj', beats: 2 }],
    songSections: { couplet: [{ root: 9, quality: 'min', beats: 4 }], refrain: [{ root: 0, quality: 'maj', beats: 4 }] },
    songPlan: ['couplet', 'refrain', 'couplet'],
    songTitle: 'Ballade du soir',
    capo: 2,
    ...changes,
  };
}

const file = (name: string, value: unknown) => ({ name, mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(value)) });

const goStudio = (page: Page) => goSidebar(page, 'studio');

async function openSongPanel(page: Page): Promise<void> {
  if (!(await page.locator('#k497SongGroup').evaluate((d) => (d as HTMLDetailsElement).open))) await page.click('#k497SongGroup > summary');
}

/** Answers the next confirmation dialog. */
function answerNext(page: Page, accept: boolean): void {
  page.once('dialog', (dialog) => void (accept ? dialog.accept() : dialog.dismiss()));
}

/** Songwriter sections get fresh ids on every load: the ids carry no meaning, so comparisons leave them out. */
function withoutSectionIds(writer: { sections?: { id?: number }[] } | undefined): void {
  for (const section of writer?.sections ?? []) delete section.id;
}

function projectWithoutIds(text: string): unknown {
  const record = JSON.parse(text);
  withoutSectionIds(record.writer);
  return record;
}

function storageWithoutIds(entries: Record<string, string>): Record<string, unknown> {
  const writer = entries['vonka.songwriter.1.7'];
  if (writer === undefined) return entries;
  const song = JSON.parse(writer);
  withoutSectionIds(song);
  return { ...entries, 'vonka.songwriter.1.7': song };
}

async function download(page: Page, click: () => Promise<void>): Promise<{ name: string; text: string }> {
  const [event] = await Promise.all([page.waitForEvent('download'), click()]);
  return { name: event.suggestedFilename(), text: readFileSync(await event.path(), 'utf8') };
}

describe('project files and backups', () => {
  const app = useApp();

  it('saves a project, and opens it again only once the user agrees', async () => {
    const { page } = app;
    await openApp(page);
    await goStudio(page);
    answerNext(page, true);
    await page.setInputFiles('#loadFile', file('start.json', project()));
    await expect.poll(() => page.textContent('#saveStatus')).toBe('Composition restaurée.');

    const saved = await download(page, () => page.click('#saveJson'));
    expect(saved.name).toBe('ma_progression_vonka.json');
    const record = JSON.parse(saved.text);
    expect(Object.keys(record)).toEqual(PROJECT_KEYS);
    expect(record).toMatchObject({ tonic: 9, mode: 'minor', capo: 2, songTitle: 'Ballade du soir', songPlan: ['couplet', 'refrain', 'couplet'] });
    expect(record.chords).toEqual(project().chords);

    answerNext(page, false);
    await page.setInputFiles('#loadFile', file('other.json', project({ tonic: 2, chords: [], songTitle: 'Autre' })));
    await expect.poll(() => page.textContent('#saveStatus')).toEqual('Ouverture annulée : ta composition actuelle est conservée.');
    expect((await download(page, () => page.click('#saveJson'))).text).toBe(saved.text);

    answerNext(page, true);
    await page.setInputFiles('#loadFile', { name: 'back.json', mimeType: 'application/json', buffer: Buffer.from(saved.text) });
    await expect.poll(() => page.textContent('#saveStatus')).toBe('Composition restaurée.');
    expect(projectWithoutIds((await download(page, () => page.click('#saveJson'))).text)).toEqual(projectWithoutIds(saved.text));
  });

  it('restores a full backup after a reload, with its project', async () => {
    const { context, page } = app;
    await context.addInitScript(() => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('vonka.capo', '3');
      localStorage.setItem('vonka482.notation', 'en');
      localStorage.setItem('vonka21.journal', '{"goal":"Jouer Lam","notes":[]}');
    });
    await openApp(page);
    await goStudio(page);
    answerNext(page, true);
    await page.setInputFiles('#loadFile', file('start.json', project({ capo: 3 })));
    await expect.poll(() => page.textContent('#saveStatus')).toBe('Composition restaurée.');
    const keysBefore = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

    await page.click('#k46Sidebar [data-k46-target="home"]');
    await page.click('#dash21Details > summary');
    const backup = await download(page, () => page.click('#dash21Backup'));
    expect(backup.name).toBe('vonka_4_9_13_sauvegarde_complete.json');
    expect(await page.textContent('#dash21Status')).toBe('✓ Sauvegarde complète demandée. Conserve le fichier dans un emplacement sûr.');

    await page.evaluate(() => {
      localStorage.setItem('vonka482.notation', 'fr');
      localStorage.removeItem('vonka21.journal');
      localStorage.setItem('vonka.learn.progress', '[1]');
    });
    answerNext(page, true);
    await Promise.all([
      page.waitForEvent('load'),
      page.setInputFiles('#dash21BackupFile', { name: 'b.json', mimeType: 'application/json', buffer: Buffer.from(backup.text) }),
    ]);
    await waitForBoot(page);
    expect(await page.textContent('#dash21Status')).toBe('✓ Données restaurées depuis la sauvegarde.');
    expect(await page.locator('#dash21Details').evaluate((d) => (d as HTMLDetailsElement).open)).toBe(true);
    const keysAfter = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    expect(storageWithoutIds(keysAfter)).toEqual(storageWithoutIds(keysBefore));
    await goStudio(page);
    await openSongPanel(page);
    expect(await page.inputValue('#songTitle')).toBe('Ballade du soir');
  });

  it('shows imported markup as plain text and runs none of it', async () => {
    const { page } = app;
    await openApp(page);
    await goStudio(page);
    await openSongPanel(page);
    const title = '<img src=x onerror="window.__pwned=1"><script>window.__pwned=2</script>';
    answerNext(page, true);
    await page.setInputFiles('#songOpenFile', file('evil.json', project({
      songTitle: title,
      songPlan: ['couplet', '<img src=x onerror="window.__pwned=3">', 'refrain'],
      songSections: { couplet: [{ root: 0, quality: 'maj', beats: 4 }], '<script>window.__pwned=4</script>': [{ rest: true }] },
    })));
    await expect.poll(() => page.textContent('#songStatus')).toEqual(`✓ Chanson « ${title} » chargée, avec ses sections et leur ordre.`);
    expect(await page.inputValue('#songTitle')).toBe(title);
    expect(await page.locator('#songPlanList .k36-step').allTextContents()).toEqual([
      expect.stringContaining('1. Couplet 1'),
      expect.stringContaining('2. Refrain'),
    ]);
    const saved = await download(page, () => page.click('#songSaveJson'));
    expect(saved.name).toBe('Vonka_img_src_x_onerror_window___pwned_1_script_window___pwned_2_script.json'.slice(0, 'Vonka_'.length + 64) + '.json');
    expect(plainText(await page.textContent('#songStatus'))).toContain(`« ${title} »`);
    expect(await page.locator('#songPanel img, #songPanel script, #saveStatus img').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { __pwned?: number }).__pwned)).toBeUndefined();
  });
});
