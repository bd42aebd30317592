// The tuner and Guitar Live on Chromium's fake microphone, fed from a WAV file written by the test.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, useApp } from './harness';
import { toneWav } from './tone-wav';

const text = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.textContent ?? '', id);
const click = (page: Page, id: string) => page.evaluate((x) => document.getElementById(x)?.click(), id);
/** States of every microphone track the page was given. */
const trackStates = (page: Page) =>
  page.evaluate(() => (window as unknown as { capturedStreams: MediaStream[] }).capturedStreams.flatMap((s) => s.getTracks().map((t) => t.readyState)));

describe('tuner on the fake microphone', () => {
  const app = useApp({ browser: false });
  let dir: string;
  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), 'vonka-tuner-'));
  });
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  async function openWithTone(hz: number): Promise<Page> {
    const wav = join(dir, `tone-${hz}.wav`);
    toneWav(wav, hz);
    const page = await app.open([
      '--use-fake-ui-for-media-stream',
      '--use-fake-device-for-media-stream',
      `--use-file-for-fake-audio-capture=${wav}%noloop`,
    ]);
    await app.context.addInitScript(() => {
      const captured: MediaStream[] = [];
      (window as unknown as { capturedStreams: MediaStream[] }).capturedStreams = captured;
      const original = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
      navigator.mediaDevices.getUserMedia = async (constraints) => {
        const stream = await original(constraints);
        captured.push(stream);
        return stream;
      };
    });
    await openApp(page);
    return page;
  }

  it('shows La (A2) in tune at 110 Hz, lists its places in Guitar Live, and releases the track on stop', async () => {
    const page = await openWithTone(110);
    expect(await trackStates(page)).toEqual([]);
    await click(page, 'navTuner');
    await expect.poll(() => text(page, 'tunerFeedback'), { timeout: 15000 }).toEqual('✓ La note est juste !');
    expect(await text(page, 'tunerFrequency')).toMatch(/^110\.\d Hz · La2 \(A2\)$/);
    expect(await text(page, 'tunerTarget')).toBe('Corde 5 · cible La2 (A2) · 110.0 Hz');
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('active');
    expect(await trackStates(page)).toEqual(['live']);

    await click(page, 'navLive45');
    await expect.poll(() => text(page, 'live45Position'), { timeout: 10000 })
      .toEqual('Positions possibles : corde 6 · case 5  |  corde 5 · case 0');
    expect(await text(page, 'live45Note')).toBe('La2 (A2)');
    expect(await page.isHidden('#tunerColumns')).toBe(true);

    await page.getByRole('button', { name: '■ Arrêter' }).click();
    expect(await trackStates(page)).toEqual(['ended']);
    expect(await text(page, 'live45Status')).toBe('Microphone désactivé. Aucun son n’a été conservé.');
    expect(await page.isEnabled('#live45Start')).toBe(true);
  });

  it('shows a tone 20 cents sharp as sharp, and stops capture when the workspace is left', async () => {
    const page = await openWithTone(110 * 2 ** (20 / 1200));
    await click(page, 'navTuner');
    await expect.poll(() => text(page, 'tunerFeedback'), { timeout: 15000 }).toBe('↓ Trop aigu · détends légèrement la corde');
    const cents = Number((await text(page, 'tunerCents')).replace(' cents', ''));
    expect(cents).toBeGreaterThanOrEqual(18);
    expect(cents).toBeLessThanOrEqual(22);
    const needle = await page.evaluate(() => document.getElementById('tunerNeedle')?.style.left);
    expect(parseFloat(needle ?? '')).toBeGreaterThan(60);

    await click(page, 'navHome');
    expect(await trackStates(page)).toEqual(['ended']);
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('paused');
    expect(await text(page, 'tunerStatus')).toBe('Microphone désactivé. Aucun son n’a été conservé.');
  });
});
