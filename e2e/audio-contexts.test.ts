// Every audio context the page makes, whoever makes it, is recorded; after the global stop and after
// going home, none may still be running with the audio device awake.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fakeMicrophone, goSidebar, openApp, useApp } from './harness';
import { toneWav } from './tone-wav';

interface Hooks {
  playArrangement(queue: unknown[], source: string): boolean;
  stop(): void;
  transport(): { ctx: AudioContext } | null;
}
type TestWindow = Window & { vonkaTest: Hooks; madeContexts: AudioContext[] };

const AUTOPLAY = '--autoplay-policy=no-user-gesture-required';

async function recordContexts(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const made: AudioContext[] = [];
    (window as unknown as TestWindow).madeContexts = made;
    window.AudioContext = class extends window.AudioContext {
      constructor(options?: AudioContextOptions) {
        super(options);
        made.push(this);
      }
    };
  });
}

const states = (page: Page) => page.evaluate(() => (window as unknown as TestWindow).madeContexts.map((ctx) => ctx.state));
const running = async (page: Page) => (await states(page)).filter((state) => state === 'running').length;

/** Writes a fret in the first column of the Tab Lab and hears it, on the Tab Lab's own context. */
async function hearTabColumn(page: Page): Promise<void> {
  await goSidebar(page, 'tab');
  await page.locator('#tab26Grid .tab26-cell[data-step="0"][data-string="0"]').click();
  await page.locator('#k498FretPalette .k498-fret', { hasText: /^3$/ }).click();
  await page.click('#tab26Hear');
  await expect.poll(() => page.textContent('#tab26EditStatus')).toBe('♫ Colonne 1 écoutée.');
}

describe('audio contexts in the browser', () => {
  const app = useApp({ browserArgs: [AUTOPLAY] });
  let dir: string;
  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), 'vonka-contexts-'));
  });
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  it('keeps the composer playing across a switch, and the global stop leaves no context running', async () => {
    const { context, page } = app;
    await recordContexts(context);
    await openApp(page);
    // Minutes of one chord: it plays on however slow the machine.
    const started = await page.evaluate(() =>
      (window as unknown as TestWindow).vonkaTest.playArrangement(Array.from({ length: 32 }, () => ({ chord: { root: 4, quality: 'min' }, beats: 16 })), 'progression'));
    expect(started).toBe(true);
    await hearTabColumn(page);
    // The transport's shared context and the Tab Lab's own.
    await expect.poll(() => running(page)).toBe(2);
    expect(await page.evaluate(() => (window as unknown as TestWindow).vonkaTest.transport()?.ctx.state)).toBe('running');

    await page.evaluate(() => (window as unknown as TestWindow).vonkaTest.stop());
    await expect.poll(() => states(page)).toEqual(['closed', 'closed']);
  });

  it('going home leaves no context running: the tuner’s microphone, its reference tone, the Tab Lab', async () => {
    const wav = join(dir, 'tone.wav');
    toneWav(wav, 110);
    const page = await app.open(fakeMicrophone(wav, true));
    await recordContexts(app.context);
    await openApp(page);
    await hearTabColumn(page);
    await expect.poll(() => running(page)).toBe(1);

    await goSidebar(page, 'tuner');
    await expect.poll(() => page.getAttribute('#k411MicState', 'data-state')).toBe('active');
    await page.click('#tunerReference');
    // The Tab Lab's context closed on leaving it; the microphone's and the shared one run.
    await expect.poll(() => states(page)).toEqual(['closed', 'running', 'running']);

    await goSidebar(page, 'home');
    await expect.poll(() => states(page)).toEqual(['closed', 'closed', 'closed']);
  });
});
