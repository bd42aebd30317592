import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { audioClockFollowsPage } from './audio-clock';
import { goSidebar, keepLook, openApp, recordLooks, useApp } from './harness';

// A riff with notes on the high string, so that a solo can be inserted.
const RIFF = {
  name: 'Riff test',
  bpm: 90,
  steps: Array.from({ length: 8 }, (_, i) => ({ notes: [null, null, null, null, null, i + 3], beats: 1, tech: [0, 0, 0, 0, 0, i === 3 ? 'b' : 'none'] })),
};

async function openArranger(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'arranger');
  await page.locator('#arr32Workspace').waitFor({ state: 'visible' });
}

const stats = (page: Page) => page.locator('#arr32Stats span').allTextContents();
const card = (page: Page, n: number) => page.locator('#arr32Sections .arr32-card').nth(n);
const status = (page: Page) => page.textContent('#arr32Status');
const progress = (page: Page) => page.evaluate(() => (document.getElementById('arr32Progress') as HTMLProgressElement).value);

describe('Song arranger', () => {
  const app = useApp({ testHooks: true, browserArgs: ['--autoplay-policy=no-user-gesture-required'] });

  it('builds an arrangement, plays it, exports it as a WAV and keeps it after a reload', async () => {
    const { page } = app;
    await page.context().addInitScript((riff) => {
      if (localStorage.getItem('vonka26.tab.current') === null) localStorage.setItem('vonka26.tab.current', riff);
    }, JSON.stringify(RIFF));
    await openArranger(page);
    // The demo at first launch, already stored.
    expect(await stats(page)).toEqual(['3 section(s)', '10 mesure(s)', '0 min 24 s']);
    expect(await page.locator('#arr32Timeline .arr32-block').allTextContents()).toEqual([
      'Introduction2 mes. · ', 'Couplet4 mes. · ', 'Refrain4 mes. · ',
    ]);
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('vonka32.arranger.v1'))) ?? 'null').sections).toHaveLength(3);
    expect(await status(page)).toBe('Prêt. Ajoute une section ou importe une progression.');

    // Nothing to import from an empty composer.
    await page.click('#arr32FromComposer');
    expect(await status(page)).toBe('Compose d’abord une progression dans Composer.');

    // A new verse, its chords typed in, repeated twice.
    await page.click('#arr32New');
    const fourth = card(page, 3);
    const chords = fourth.getByLabel('Accords ou Silence — durées modifiables (séparés par « – »)');
    await chords.fill('Lam – Zorg');
    await chords.press('Enter');
    expect(await status(page)).toEqual('Accords non reconnus ou plus de 24 accords : utilise Lam – Fa – Do – Sol.');
    await chords.fill('Lam – Fa – Silence – Sol');
    await chords.press('Enter');
    await card(page, 3).getByLabel('Répéter').selectOption('2');
    await card(page, 3).getByLabel('Fa · F · durée').selectOption('2');
    expect(await card(page, 3).locator('h3').textContent()).toBe('04 · Couplet · 7 mesure(s)');
    expect(await card(page, 3).getByLabel('Accords ou Silence — durées modifiables (séparés par « – »)').inputValue())
      .toBe('Lam · Am – Fa · F – Silence – Sol · G');

    // The Tab Lab riff as a solo on the introduction.
    await card(page, 0).getByRole('button', { name: '↙ Insérer le solo' }).click();
    expect(await status(page)).toEqual('✓ Copie de « Riff test » insérée dans Introduction.');
    expect(await card(page, 0).locator('.arr32-solo-line').textContent()).toEqual('♫ Solo associé : Riff test · 8 notes/colonnes.');
    expect(await page.locator('#arr32Timeline .arr32-block').first().textContent()).toBe('Introduction2 mes. · 🎸 Solo');
    expect(await page.locator('#arr32Lanes .arr32-lane').nth(3).locator('.arr32-cell.lit').count()).toBe(1);

    await page.fill('#arr32Bpm', '200');
    await page.press('#arr32Bpm', 'Enter');
    await page.fill('#arr32Title', 'Été à la plage');
    expect(await stats(page)).toEqual(['4 section(s)', '17 mesure(s)', '0 min 20 s']);
    await keepLook(page.locator('#arr32Workspace'), 'arranger-workspace');

    // Playback moves through the bars and highlights the section being played; Arrêter ends it.
    await page.click('#arr32Play');
    expect(await page.isDisabled('#arr32Play')).toBe(true);
    await expect.poll(() => status(page)).toMatch(/^▶ Lecture en cours · mesure [3-9] \/ 17 · 200 BPM$/);
    expect(await progress(page)).toBeGreaterThan(0);
    expect(await page.locator('#arr32Timeline .arr32-block.playing').count()).toBe(1);
    await page.click('#arr32Stop');
    expect(await status(page)).toBe('■ Lecture arrêtée.');
    expect(await page.isDisabled('#arr32Play')).toBe(false);
    expect(await progress(page)).toBe(0);
    expect(await page.locator('#arr32Timeline .arr32-block.playing').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { vonkaTest: { arr32State: { playing: boolean; ctx: unknown } } }).vonkaTest.arr32State))
      .toMatchObject({ playing: false, ctx: null });

    // The WAV: 68 beats at 200 BPM and the 1.6 s tail, stereo 16-bit at 22,050 Hz.
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#arr32Export')]);
    expect(download.suggestedFilename()).toBe('Vonka_3_6_Ete_a_la_plage.wav');
    const bytes = readFileSync(await download.path());
    const frames = Math.ceil((68 * 0.3 + 1.6) * 22050);
    expect(bytes.length).toBe(44 + frames * 4);
    expect([bytes.toString('latin1', 0, 4), bytes.toString('latin1', 8, 16), bytes.toString('latin1', 36, 40)]).toEqual(['RIFF', 'WAVEfmt ', 'data']);
    expect([bytes.readUInt32LE(4), bytes.readUInt16LE(22), bytes.readUInt32LE(24), bytes.readUInt16LE(34)]).toEqual([bytes.length - 8, 2, 22050, 16]);
    let peak = 0;
    for (let i = 44; i < bytes.length; i += 2) peak = Math.max(peak, Math.abs(bytes.readInt16LE(i)));
    expect(peak).toBeGreaterThan(1000);
    await expect.poll(() => status(page)).toEqual('✓ Fichier WAV rendu (22 s) : accords, solo, basse et batterie selon les sections.');
    expect(await page.isDisabled('#arr32Export')).toBe(false);

    await page.reload();
    await openArranger(page);
    expect(await page.inputValue('#arr32Title')).toBe('Été à la plage');
    expect(await page.inputValue('#arr32Bpm')).toBe('200');
    expect(await stats(page)).toEqual(['4 section(s)', '17 mesure(s)', '0 min 20 s']);
    expect(await card(page, 3).getByLabel('Accords ou Silence — durées modifiables (séparés par « – »)').inputValue())
      .toBe('Lam · Am – Fa · F – Silence – Sol · G');
    expect(await card(page, 0).locator('.arr32-solo-line').textContent()).toEqual('♫ Solo associé : Riff test · 8 notes/colonnes.');
  });

  it('counts in one bar when the shared toggle is on, and a stop during the count-in stops everything', async () => {
    const { page } = app;
    await audioClockFollowsPage(page);
    await openArranger(page);
    const toggle = '#arr32Workspace [data-count-in]';
    expect(await page.isChecked(toggle)).toBe(false);
    await page.check(toggle);
    expect(await page.evaluate(() => localStorage.getItem('vonka.countin'))).toBe('true');
    await goSidebar(page, 'settings');
    expect(await page.isChecked('#k49SettingsWorkspace [data-count-in]')).toBe(true);
    await openArranger(page);

    const looks = await recordLooks(page, '#arr32Workspace', () => ({
      status: document.getElementById('arr32Status')?.textContent ?? '',
      progress: (document.getElementById('arr32Progress') as HTMLProgressElement).value,
      playing: document.querySelectorAll('#arr32Timeline .arr32-block.playing').length,
    }));
    // The demo at 100 BPM: the count-in lasts 2.4 s; time moves only as the test runs it.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#arr32Play');
    await page.clock.runFor(2300);
    expect(await status(page)).toBe('▶ Décompte avant la lecture…');
    await page.clock.runFor(400);
    expect(await status(page)).toBe('▶ Lecture en cours · mesure 1 / 10 · 100 BPM');
    await page.click('#arr32Stop');
    const seen = await looks();
    expect([...new Set(seen.map((look) => look.status))]).toEqual([
      'Prêt. Ajoute une section ou importe une progression.', '▶ Décompte avant la lecture…', '▶ Lecture en cours · mesure 1 / 10 · 100 BPM', '■ Lecture arrêtée.',
    ]);
    // Neither the progress nor the section moves before the first real beat.
    expect(seen.filter((look) => look.status.startsWith('▶ Décompte')).every((look) => look.progress === 0 && look.playing === 0)).toBe(true);

    await page.click('#arr32Play');
    await page.clock.runFor(1200);
    await page.click('#arr32Stop');
    await page.clock.runFor(5000);
    expect(await status(page)).toBe('■ Lecture arrêtée.');
    expect((await looks()).filter((look) => /mesure/.test(look.status)).length).toBe(seen.filter((look) => /mesure/.test(look.status)).length);
    expect(await page.evaluate(() => (window as unknown as { vonkaTest: { arr32State: { playing: boolean; ctx: unknown } } }).vonkaTest.arr32State))
      .toMatchObject({ playing: false, ctx: null });
  });

  it('asks before an import replaces the timeline, stops when left or at the end, and keeps an emptied timeline empty', async () => {
    const { page } = app;
    await audioClockFollowsPage(page);
    await openArranger(page);
    await goSidebar(page, 'studio');
    await page.click('#k497HarmonyGroup > summary');
    await page.locator('#degrees button').nth(0).click();
    await page.locator('#degrees button').nth(3).click();
    await goSidebar(page, 'arranger');
    const questions: string[] = [];
    page.once('dialog', (dialog) => {
      questions.push(dialog.message());
      void dialog.dismiss();
    });
    await page.click('#arr32FromComposer');
    expect(questions).toEqual(['Remplacer la timeline par une section utilisant la progression actuelle de Composer ?']);
    expect(await stats(page)).toEqual(['3 section(s)', '10 mesure(s)', '0 min 24 s']);

    page.once('dialog', (dialog) => void dialog.accept());
    await page.click('#arr32FromComposer');
    expect(await status(page)).toBe('✓ Progression de Composer importée sans modifier Composer.');
    expect(await stats(page)).toEqual(['1 section(s)', '2 mesure(s)', '0 min 05 s']);

    // Leaving the workspace stops playback.
    await page.fill('#arr32Bpm', '200');
    await page.press('#arr32Bpm', 'Enter');
    // From here the song moves only as far as the test runs time.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#arr32Play');
    await page.clock.runFor(300);
    expect(await status(page)).toMatch(/^▶ Lecture en cours/);
    await page.click('#arr32Writer');
    await page.locator('#songwriterWorkspace').waitFor({ state: 'visible' });
    expect(await page.evaluate(() => (window as unknown as { vonkaTest: { arr32State: { playing: boolean } } }).vonkaTest.arr32State.playing)).toBe(false);
    await goSidebar(page, 'arranger');
    expect(await status(page)).toBe('■ Lecture arrêtée.');

    // A short song plays to its end by itself: the end comes on the audio clock, which runs in real
    // time, so the page's timers run until it has come.
    await page.click('#arr32Play');
    await expect.poll(async () => {
      await page.clock.runFor(300);
      return status(page);
    }).toBe('✓ Morceau terminé.');
    expect(await page.isDisabled('#arr32Play')).toBe(false);
    await page.clock.resume();

    page.once('dialog', (dialog) => void dialog.accept());
    await card(page, 0).getByRole('button', { name: 'Supprimer la section' }).click();
    expect(await page.textContent('#arr32Sections')).toBe('La timeline est vide. Ajoute une section pour commencer.');
    await page.click('#arr32Play');
    expect(await status(page)).toBe('Ajoute des sections avec des accords.');
    await page.click('#arr32Export');
    expect(await status(page)).toBe('Ajoute des accords avant l’export.');
    // An emptied timeline stays empty.
    await page.reload();
    await openArranger(page);
    expect(await stats(page)).toEqual(['0 section(s)', '0 mesure(s)', '0 min 00 s']);
  });
});
