import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { audioClockFollowsPage } from './audio-clock';
import { keepLook, openApp, useApp } from './harness';

interface Hooks {
  transport(): { ctx: AudioContext; source: string } | null;
}
type TestWindow = Window & { vonkaTest: Hooks; k497Seen: number[]; k497Ctx?: AudioContext };

const cardNames = (page: Page) => page.locator('#progression .k497-card-name').allTextContents();
const coachNames = (page: Page) => page.locator('#coachSuggestions .coach-card-name').allTextContents();
const playing = (page: Page) => page.evaluate(() => (window as unknown as TestWindow).vonkaTest.transport() !== null);

/** Records every card index that gets the playing mark, and keeps the context of the pass. */
async function watchHighlight(page: Page): Promise<void> {
  await page.evaluate(() => {
    const win = window as unknown as TestWindow;
    win.k497Seen = [];
    new MutationObserver(() => {
      const card = document.querySelector<HTMLElement>('#progression .k497-playing');
      const index = card ? Number(card.dataset.index) : -1;
      if (win.k497Seen.at(-1) !== index) win.k497Seen.push(index);
      win.k497Ctx ??= win.vonkaTest.transport()?.ctx;
    }).observe(document.getElementById('progression')!, { childList: true, subtree: true });
  });
}

/**
 * In Sol majeur, clicks the degree buttons in order; resolves with the coach's names after the first.
 * Playback tests take whole bars, so a busy machine's late ticks never skip a chord's highlight.
 */
async function buildProgression(page: Page, degrees: number[], beats = '1'): Promise<string[]> {
  await page.selectOption('#k497Key', '7');
  await expect.poll(() => page.inputValue('#tonic')).toBe('7');
  await page.locator('#k497HarmonyGroup > summary').click();
  await page.locator('#k497Core details > summary').first().click();
  await page.selectOption('#beats', beats);
  const degree = (i: number) => page.locator('#degrees button').nth(i).click();
  await degree(degrees[0]);
  const afterFirst = await coachNames(page);
  for (const i of degrees.slice(1)) await degree(i);
  return afterFirst;
}

// The road of a typical request: a key, degree buttons, ▶ Écouter, the highlight following the pass.
describe('composer in the browser', () => {
  const app = useApp({ browserArgs: ['--autoplay-policy=no-user-gesture-required'] });
  let page: Page;
  /** The composer, with the audio clock left to the test when it asks for it. */
  async function openStudio(clock?: 'test clock'): Promise<void> {
    if (clock) await audioClockFollowsPage(page);
    await openApp(page);
    await page.evaluate(() => document.getElementById('navStudio')!.click());
  }
  beforeEach(() => {
    page = app.page;
  });

  it('builds a progression from the key’s degree buttons, and the coach follows it', async () => {
    await openStudio();
    const afterFirst = await buildProgression(page, [0, 4, 5, 3]);
    expect(await cardNames(page)).toEqual(['Sol · G', 'Ré · D', 'Mim · Em', 'Do · C']);
    expect(await page.textContent('#k33DurationSummary')).toEqual('Durée totale : 4 temps · 1 mesure(s) de 4/4.');
    expect(afterFirst).toEqual(['Do · C', 'Ré · D', 'Mim · Em', 'Lam · Am']);
    expect(await coachNames(page)).toEqual(['Sol · G', 'Ré · D', 'Mim · Em', 'Lam · Am']);
    expect(await page.textContent('#coachAnalysis strong')).toBe('Do · C · degré IV · préparation');
  });

  it('plays the progression once with the highlight advancing, then clears it', async () => {
    await openStudio('test clock');
    await buildProgression(page, [0, 4, 5, 3], '4');
    await watchHighlight(page);
    // Four one-bar entries at 90 BPM, about 11 s: the pass moves only as far as the test runs time.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await page.click('#play');
    expect(await page.textContent('#saveStatus')).toMatch(/^Accompagnement en cours\s: .+\.$/);
    await expect.poll(async () => {
      await page.clock.runFor(500);
      return playing(page);
    }).toBe(false);
    expect(await page.evaluate(() => (window as unknown as TestWindow).k497Seen)).toEqual([0, 1, 2, 3, -1]);
  });

  it('■ Stop ends the pass and closes the shared context', async () => {
    await openStudio();
    await buildProgression(page, [0, 4, 5, 3], '4');
    await watchHighlight(page);
    await page.click('#play');
    await expect.poll(() => page.locator('#progression .k497-playing').count()).toBe(1);
    await page.click('#stopAudio');
    expect(await playing(page)).toBe(false);
    await expect.poll(() => page.evaluate(() => (window as unknown as TestWindow).k497Ctx?.state)).toBe('closed');
    expect(await page.locator('#progression .k497-playing').count()).toBe(0);
  });

  it('keeps playing when a chord is added, stops on an edit that reorders', async () => {
    await openStudio();
    await buildProgression(page, [0, 4, 5, 3], '4');
    await page.click('#play');
    await expect.poll(() => playing(page)).toBe(true);
    await page.locator('#degrees button').nth(1).click();
    expect(await playing(page)).toBe(true);
    expect(await cardNames(page)).toHaveLength(5);
    await page.locator('#progression [data-index="0"] [data-k497-action="right"]').click();
    expect(await playing(page)).toBe(false);
    expect(await cardNames(page)).toEqual(['Ré · D', 'Sol · G', 'Mim · Em', 'Do · C', 'Lam · Am']);
    expect(await page.locator('#progression .k497-playing').count()).toBe(0);
  });

  it('keeps the keyboard on the cards it edits: a moved chord takes it along, a removal leaves it on the next card', async () => {
    await openStudio();
    await buildProgression(page, [0, 4, 5]);
    const focus = () => page.evaluate(() => {
      const node = document.activeElement as HTMLElement;
      return node.id || `${node.closest<HTMLElement>('[data-index]')?.dataset.index} ${node.dataset.k497Action}`;
    });
    await page.locator('#progression [data-index="0"] [data-k497-action="right"]').focus();
    const steps: [string, string[], string][] = [];
    for (const key of ['Enter', 'Enter', 'Enter', 'Tab', 'Enter', 'Enter', 'Enter']) {
      await page.keyboard.press(key);
      steps.push([key, await cardNames(page), await focus()]);
    }
    expect(steps).toEqual([
      ['Enter', ['Ré · D', 'Sol · G', 'Mim · Em'], '1 right'],
      ['Enter', ['Ré · D', 'Mim · Em', 'Sol · G'], '2 right'],
      // At the end, it stays.
      ['Enter', ['Ré · D', 'Mim · Em', 'Sol · G'], '2 right'],
      ['Tab', ['Ré · D', 'Mim · Em', 'Sol · G'], '2 remove'],
      ['Enter', ['Ré · D', 'Mim · Em'], '1 remove'],
      ['Enter', ['Ré · D'], '0 remove'],
      // The emptied list leaves the keyboard where the next chord is added.
      ['Enter', [], 'k497ChordSearch'],
    ]);
  });

  it('transposes up into a flat key and respells the names', async () => {
    await openStudio();
    await buildProgression(page, [4, 0, 5, 3, 1]);
    await page.locator('#k497Core details > summary').nth(1).click();
    await page.click('#transposeUp');
    expect(await cardNames(page)).toEqual(['Mi♭ · Eb', 'La♭ · Ab', 'Fam · Fm', 'Ré♭ · Db', 'Si♭m · Bbm']);
    expect(await page.inputValue('#k497Key')).toBe('8');
    expect(await page.textContent('#saveStatus')).toEqual(
      '✓ Progression transposée de +1 demi-ton. Nouvelle tonalité : La♭ (Ab). Les sections déjà enregistrées ne sont pas modifiées.',
    );
  });

  it('adds the first match of a quick search with Enter', async () => {
    await openStudio();
    await page.fill('#k497ChordSearch', 'lam');
    expect(await page.locator('#k497SearchResults button').allTextContents()).toEqual(['Lam · Am＋ Ajouter']);
    await page.press('#k497ChordSearch', 'Enter');
    expect(await page.textContent('#k497AddStatus')).toBe('✓ Lam · Am ajouté à ta progression.');
    expect(await page.inputValue('#k497ChordSearch')).toBe('');
    expect(await page.isHidden('#k497SearchResults')).toBe(true);
    expect((await cardNames(page)).at(-1)).toBe('Lam · Am');
  });

  it('refuses a tempo outside 45 … 220 in the header and mirrors a good one', async () => {
    await openStudio();
    await page.fill('#k497Tempo', '300');
    await page.press('#k497Tempo', 'Tab');
    expect(await page.inputValue('#k497Tempo')).toBe('90');
    await page.fill('#k497Tempo', '120');
    await page.press('#k497Tempo', 'Tab');
    expect(await page.inputValue('#bpm')).toBe('120');
  });

  it('holds its layout at 720 px: one column, nothing wider than the page', async () => {
    await openStudio();
    await keepLook(page, 'composer-1280', true);
    await page.setViewportSize({ width: 720, height: 900 });
    const columns = await page.$eval('.k497-columns', (node) => getComputedStyle(node).gridTemplateColumns.split(' ').length);
    expect(columns).toBe(1);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    expect(overflow).toBeLessThanOrEqual(0);
    await keepLook(page, 'composer-720', true);
  });
});
