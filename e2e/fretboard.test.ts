import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

interface TestWindow {
  vonkaTest: { neckPlayer: { last(): { midi: number; when: number; state: string } | null } };
}

/** The composer's neck, as a user reaches it: studio, harmony group, Do added from the key of Do, chord view. */
async function showDoMajor(page: Page): Promise<void> {
  await goSidebar(page, 'studio');
  if (!(await page.locator('#k497HarmonyGroup').evaluate((d) => (d as HTMLDetailsElement).open))) {
    await page.click('#k497HarmonyGroup > summary');
  }
  await page.selectOption('#tonic', '0');
  await page.selectOption('#mode', 'major');
  await page.locator('#degrees button', { hasText: 'Do · C' }).click();
  await page.click('#showChord');
}

const TOOLS = '#neckPanel .k484-tools';
const cell = (string: number, fret: number) => `#fretboard [data-string="${string}"][data-fret="${fret}"]`;

describe('interactive neck', () => {
  const app = useApp({ testHooks: true });

  it('plays a clicked cell on a running context and describes it; the keyboard does the same and keeps focus', async () => {
    const { page } = app;
    await openApp(page);
    await showDoMajor(page);
    expect(await page.locator('#fretboard [role=button]').count()).toBe(96);

    await page.click(cell(1, 1));
    const last = await page.evaluate(() => (window as unknown as TestWindow).vonkaTest.neckPlayer.last());
    expect(last).toMatchObject({ midi: 60, state: 'running' });
    expect(await page.textContent('#fretInfo')).toBe('Do4 (C4) · 261.6 Hz · corde 2 · case 1 · note de la sélection.');
    expect(await page.getAttribute(cell(1, 1), 'class')).toContain('k484-selected');

    await page.focus(cell(5, 1));
    await page.keyboard.press('Enter');
    expect(await page.textContent('#fretInfo')).toBe('Fa2 (F2) · 87.3 Hz · corde 6 · case 1 · hors sélection.');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('F · Fa2 (F2), corde 6, case 1');
    expect(await page.evaluate(() => (window as unknown as TestWindow).vonkaTest.neckPlayer.last()!.midi)).toBe(41);
  });

  it('follows the capo and keeps the left-handed and selection toggles across a reload', async () => {
    const { page } = app;
    await openApp(page);
    await showDoMajor(page);
    await page.click('#k492CapoTab');
    await page.selectOption('#capoSelect', '2');
    await page.keyboard.press('Escape');
    expect(await page.locator('#fretboard [data-fret="0"], #fretboard [data-fret="1"]').count()).toBe(0);
    expect(await page.textContent('#fretboard .k484-capo-label')).toBe('CAPO 2');
    // Do under capo 2 is the open La♯ shape x 1 3 3 3 1: played strings sit on frets 3 and 5.
    expect(await page.locator('#fretboard .k484-fingering').count()).toBe(5);

    await page.click(`${TOOLS} >> text=↔ Mode gaucher`);
    await page.click(`${TOOLS} >> text=● Toutes les notes affichées`);
    await reloadApp(page);
    await showDoMajor(page);
    expect(await page.textContent(TOOLS)).toContain('↔ Mode gaucher activé');
    expect(await page.getAttribute(`${TOOLS} button >> nth=0`, 'aria-pressed')).toBe('false');
    expect(await page.locator('#fretboard .k484-other').count()).toBe(0);
    // Mirrored: the high Mi on fret 3 (Sol) sits at the mirrored place; the string names stay upright, on the right.
    expect(Number(await page.getAttribute(`${cell(0, 3)} circle`, 'cx'))).toBe(1060 - 230);
    expect(await page.getAttribute('#fretboard .k484-string-name >> nth=0', 'text-anchor')).toBe('end');
  });

  it('on a phone, a finger that misses the small dot plays the cell whose place it touches', async () => {
    const { page } = app;
    await openApp(page);
    await showDoMajor(page);
    // The sidebar that leads there is a drawer on a phone: the phone's width comes after.
    await page.setViewportSize({ width: 390, height: 844 });
    const dot = page.locator(`${cell(5, 1)} circle`);
    // Mid-screen, clear of the sticky header and the bottom bar.
    const touches: [where: string, dx: number, dy: number, info: string][] = [
      ['just above the dot, short of the next string', 0, -11, 'Fa2 (F2) · 87.3 Hz · corde 6 · case 1 · hors sélection.'],
      ['beside the dot, short of the next fret', 18, 0, 'Fa2 (F2) · 87.3 Hz · corde 6 · case 1 · hors sélection.'],
      ['past the halfway line to the next string', 0, -13, 'La♯2 (A#2) · 116.5 Hz · corde 5 · case 1 · hors sélection.'],
    ];
    const heard: typeof touches = [];
    for (const [where, dx, dy] of touches) {
      // Each finger starts afresh: the selection's wider ring sits on a far cell, the pointer off the neck.
      await page.focus(cell(0, 8));
      await page.keyboard.press('Enter');
      await page.mouse.move(0, 0);
      // The page may still be scrolling to the chord it showed: scroll until the dot stays mid-screen.
      await expect.poll(async () => {
        await dot.evaluate((node) => node.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' }));
        const { y, height } = (await dot.boundingBox())!;
        return Math.abs(y + height / 2 - 422) < 50;
      }).toBe(true);
      const box = (await dot.boundingBox())!;
      // The drawing keeps its small dots: the finger lands outside the one it is meant for.
      expect(Math.hypot(dx, dy), where).toBeGreaterThan(box.width / 2);
      await page.mouse.click(box.x + box.width / 2 + dx, box.y + box.height / 2 + dy);
      heard.push([where, dx, dy, (await page.textContent('#fretInfo')) ?? '']);
    }
    expect(heard).toEqual(touches);
  });
});
