// The jam workshop on the real page: touch answers and recording, export and hand-over to Tab Lab,
// one short backing pass followed bar by bar, and a held A4 recorded once from the microphone.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { audioClockFollowsPage } from './audio-clock';
import { fakeMicrophone, goSidebar, keepLook, openApp, recordLooks, useApp } from './harness';
import { refuseWrites } from './refuse-storage';
import { toneWav } from './tone-wav';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);
const cell = (page: Page, string: number, fret: number) => page.locator(`#k487Neck [data-string="${string}"][data-fret="${fret}"]`);
const stored = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('vonka.academy.jam487.v1') ?? 'null'));
/** Pitch classes of the gold cells (high Mi row first: 64 59 55 50 45 40). */
/** The pitch classes marked gold on the neck. */
function readGold(): number[] {
  const open = [64, 59, 55, 50, 45, 40];
  const pcs = [...document.querySelectorAll<SVGGElement>('#k487Neck .k485-target')]
    .map((g) => (open[Number(g.dataset.string)] + Number(g.dataset.fret)) % 12);
  return [...new Set(pcs)].sort((a, b) => a - b);
}
const goldClasses = (page: Page) => page.evaluate(readGold);

/** Records every distinct chord, bar and gold targets the backing shows, so a busy machine's slow looks miss none. */
const recordBacking = (page: Page) => page.evaluate(`(() => {
  const looks = [];
  window.backingLooks = looks;
  const gold = ${readGold.toString()};
  new MutationObserver(() => {
    const look = JSON.stringify([
      document.getElementById('k487Chord').textContent,
      document.getElementById('k487BarInfo').textContent.replace(/ · Temps [1-4] \\/ 4/, ''),
      gold(),
    ]);
    if (looks.at(-1) !== look) looks.push(look);
  }).observe(document.getElementById('k487Jam'), { subtree: true, childList: true, characterData: true, attributes: true });
})()`);
const backingLooks = (page: Page) =>
  page.evaluate(() => (window as unknown as { backingLooks: string[] }).backingLooks.map((look) => JSON.parse(look) as unknown));

function answerNext(page: Page, accept: boolean): Promise<string> {
  return new Promise((resolve) => page.once('dialog', (dialog) => {
    void (accept ? dialog.accept() : dialog.dismiss());
    resolve(dialog.message());
  }));
}

async function openJam(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'advanced');
  await page.click('#k488SelectJam');
}

describe('jam workshop', () => {
  const app = useApp({ browser: false });
  const dir = mkdtempSync(join(tmpdir(), 'vonka-jam-'));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('names touched notes, records a phrase, exports it and opens it in Tab Lab', async () => {
    const page = await app.open();
    await page.clock.install();
    await openJam(page);
    expect(await text(page, 'k487StateLabel')).toBe('Prêt à jouer');
    expect(await text(page, 'k487BarInfo')).toBe('Mesure 1 / 8 · Temps 1 / 4');
    expect(await text(page, 'k487Chord')).toBe('Lam · Am');
    expect(await text(page, 'k487Targets')).toBe('A · C · E');
    expect(await goldClasses(page)).toEqual([0, 4, 9]);
    expect(await page.locator('#k487Neck [tabindex="0"]').count()).toBe(12);
    expect(await cell(page, 0, 5).getAttribute('aria-label')).toMatch(/La4 \(A4\) corde 1 case 5$/);
    expect(await page.isHidden('#k487MicStart')).toBe(true);

    await cell(page, 2, 5).click();
    expect(await text(page, 'k487Feedback')).toBe('Do4 (C4) · ★ note cible de Am.');
    await cell(page, 0, 1).click();
    expect(await text(page, 'k487Feedback')).toBe('Fa4 (F4) · hors de La mineur pentatonique.');
    await cell(page, 3, 5).click();
    expect(await text(page, 'k487Feedback')).toBe('Sol3 (G3) · dans la pentatonique.');
    expect(await text(page, 'k487TakeCount')).toBe('0 note enregistrée');

    expect(await answerNextExport(page)).toBe('Aucune note à exporter.');
    await page.click('#k487Rec');
    expect(await text(page, 'k487Rec')).toBe('■ Terminer l’enregistrement');
    // Two touches in the same instant: only the first is kept.
    await page.evaluate(() => {
      for (const fret of [5, 7]) document.querySelector(`#k487Neck [data-string="4"][data-fret="${fret}"]`)!.dispatchEvent(new MouseEvent('click'));
    });
    expect(await text(page, 'k487TakeCount')).toBe('1 note enregistrée');
    await page.clock.runFor(200);
    await cell(page, 1, 5).press('Enter');
    expect(await text(page, 'k487TakeCount')).toBe('2 notes enregistrées');
    expect(await page.locator('#k487Phrase li').allTextContents()).toEqual(['Ré3 (D3)', 'Mi4 (E4)']);
    expect(await page.getAttribute('#k487Phrase li:last-child', 'title')).toMatch(/^Corde 2, case 5 · \d+\.\d\d s$/);
    await page.click('#k487Rec');
    expect(await text(page, 'k487Feedback')).toBe('Notes conservées localement. Tu peux les envoyer dans Tab Lab.');
    const take = (await stored(page)).take;
    expect(take.map((n: { s: number; f: number }) => [n.s, n.f])).toEqual([[4, 5], [1, 5]]);
    await keepLook(page, 'jam-touch');

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#k487Export')]);
    expect(download.suggestedFilename()).toBe('Vonka_Jam_Academy_4_8_7.json');
    const file = JSON.parse(readFileSync(await download.path(), 'utf8'));
    expect(file).toMatchObject({ format: 'VonkaTabLab', version: 3, riff: { name: 'Jam Academy · Mon solo', bpm: 80 } });
    expect(file.riff.steps.map((s: { notes: unknown[] }) => s.notes)).toEqual([
      [null, 5, null, null, null, null], [null, null, null, null, 5, null],
    ]);
    expect(await text(page, 'k487Feedback')).toBe('Export JSON demandé. Tu peux le rouvrir depuis Tab Lab.');

    const refused = answerNext(page, false);
    await page.click('#k487ToTab');
    expect(await refused).toEqual('Ouvrir cette improvisation dans Tab Lab ? Le riff actuellement ouvert sera remplacé. Enregistre-le avant si tu veux le conserver.');
    expect(await page.isVisible('#k487Jam')).toBe(true);
    void answerNext(page, true);
    await page.click('#k487ToTab');
    await page.waitForSelector('#tab26Title', { state: 'visible' });
    expect(await page.inputValue('#tab26Title')).toBe('Jam Academy · Mon solo');
    expect(await text(page, 'tab26EditStatus')).toEqual('Improvisation Jam Academy importée. Les positions choisies au micro sont estimées : corrige les cases si nécessaire. Enregistre le riff pour le conserver.');
    // The take survives the hand-over.
    expect((await stored(page)).take).toHaveLength(2);
  });

  it('keeps a refused take for the visit and says it was not saved', async () => {
    const page = await app.open();
    await refuseWrites(app.context, 'vonka.academy.jam487.v1');
    await openJam(page);
    await page.click('#k487Rec');
    await cell(page, 0, 5).click();
    expect(await text(page, 'k487TakeCount')).toBe('1 note enregistrée');
    await page.click('#k487Rec');
    expect(await text(page, 'k487Feedback')).toEqual(
      'Notes gardées pour cette visite seulement : le navigateur a refusé de les enregistrer. Envoie-les dans Tab Lab ou exporte-les.',
    );
    expect(await stored(page)).toBeNull();
  });

  it('follows one pass of the backing bar by bar, gold on each chord’s targets', async () => {
    const page = await app.open();
    await audioClockFollowsPage(page);
    await openJam(page);
    await page.selectOption('#k487Rounds', '1');
    await page.selectOption('#k487Bpm', '120');
    expect(await text(page, 'k487BarInfo')).toBe('Mesure 1 / 4 · Temps 1 / 4');
    await recordBacking(page);
    // Four bars at 120 BPM: the backing moves only as far as the test runs time.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#k487Start');
    expect(await text(page, 'k487StateLabel')).toBe('En cours · 120 BPM');
    expect(await page.isDisabled('#k487Start')).toBe(true);
    await keepLook(page, 'jam-backing');
    await expect.poll(async () => {
      await page.clock.runFor(500);
      return text(page, 'k487Feedback');
    }).toEqual('★ Accompagnement terminé : écoute ou transfère ton improvisation dans Tab Lab.');
    const looks = await backingLooks(page);
    expect(looks).toContainEqual(['Fa · F', 'Mesure 2 / 4', [0, 9]]);
    expect(looks).toContainEqual(['Sol · G', 'Mesure 4 / 4', [2, 7]]);
    expect(await text(page, 'k487StateLabel')).toBe('Prêt à jouer');
    expect(await page.isEnabled('#k487Start')).toBe(true);

    await page.click('#k487Start');
    await page.click('#k488SelectPenta');
    await page.click('#k488SelectJam');
    expect(await text(page, 'k487StateLabel')).toBe('Prêt à jouer');
    expect(await text(page, 'k487Feedback')).toBe('Accompagnement arrêté. Tu peux encore écouter et enregistrer tes notes sur le manche.');
  });

  it('records a held A4 once from the microphone, on the high Mi at fret 5', async () => {
    const wav = join(dir, 'a4.wav');
    // Three seconds hold the note over some twenty readings after it was taken.
    toneWav(wav, 440, 3, 2);
    const page = await app.open(fakeMicrophone(wav));
    await openJam(page);
    await page.selectOption('#k487Input', 'mic');
    expect(await page.isVisible('#k487MicStart')).toBe(true);
    await page.click('#k487Rec');
    // The tuner's display, fed by the same microphone, shows what is heard and when the pitch has gone.
    const heard = await recordLooks(page, '#tunerNote', () => document.getElementById('tunerNote')!.textContent);
    await page.click('#k487MicStart');
    await expect.poll(() => text(page, 'k487Feedback'))
      .toEqual('Au micro : La4 (A4) · dans la pentatonique. Corde et case estimées seulement.');
    expect(await page.isEnabled('#k487MicStop')).toBe(true);
    // The tone goes on for seconds: once the pitch has gone idle the whole tone was heard, still one note.
    await expect.poll(async () => (await heard()).slice(1).at(-1)).toBe('—');
    expect(await heard()).toContainEqual(expect.stringMatching(/^La/));
    expect(await text(page, 'k487TakeCount')).toBe('1 note enregistrée');
    expect(await page.getAttribute('#k487Phrase li', 'title')).toMatch(/^Corde 1, case 5 · /);
    await page.click('#k487MicStop');
    expect(await text(page, 'k487Feedback')).toBe('Micro désactivé.');
  });
});

async function answerNextExport(page: Page): Promise<string> {
  await page.click('#k487Export');
  return text(page, 'k487Feedback');
}
