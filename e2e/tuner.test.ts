// The tuner and Guitar Live on Chromium's fake microphone, fed from a WAV file written by the test.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fakeMicrophone, openApp, useApp } from './harness';
import { partialsWav, toneWav } from './tone-wav';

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

  /**
   * With `gated`, each permission question waits until the test calls `window.openMicrophone()`. Tests of
   * one tone share its file, hence its browser.
   */
  async function openWithTone(hz: number, gated = false): Promise<Page> {
    const wav = join(dir, `tone-${hz}.wav`);
    if (hz > 0) toneWav(wav, hz);
    else partialsWav(wav, [], 1, 60);
    const page = await app.open(fakeMicrophone(wav));
    await app.context.addInitScript((waits) => {
      const captured: MediaStream[] = [];
      const gate = new Promise<void>((open) => Object.assign(window, { openMicrophone: open }));
      (window as unknown as { capturedStreams: MediaStream[] }).capturedStreams = captured;
      const original = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
      navigator.mediaDevices.getUserMedia = async (constraints) => {
        if (waits) await gate;
        const stream = await original(constraints);
        captured.push(stream);
        return stream;
      };
    }, gated);
    await openApp(page);
    return page;
  }

  it('shows La (A2) in tune at 110 Hz, lists its places in Guitar Live, and releases the track on stop', async () => {
    const page = await openWithTone(110);
    expect(await trackStates(page)).toEqual([]);
    await click(page, 'navTuner');
    await expect.poll(() => text(page, 'tunerFeedback')).toEqual('✓ La note est juste !');
    // The readout is to the tenth of a hertz and may land either side of 110 (109.9 was seen on a loaded
    // machine): within 1 Hz either way.
    const reading = await text(page, 'tunerFrequency');
    expect(reading).toMatch(/^\d+\.\d Hz · La2 \(A2\)$/);
    expect(Math.abs(Number.parseFloat(reading) - 110)).toBeLessThan(1);
    expect(await text(page, 'tunerTarget')).toBe('Corde 5 · cible La2 (A2) · 110.0 Hz');
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('active');
    expect(await trackStates(page)).toEqual(['live']);

    await click(page, 'navLive45');
    await expect.poll(() => text(page, 'live45Position'))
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
    await expect.poll(() => text(page, 'tunerFeedback')).toBe('↓ Trop aigu · détends légèrement la corde');
    // The smoothed reading settles within 2 cents of the tone.
    const cents = async () => Number((await text(page, 'tunerCents')).replace(' cents', ''));
    await expect.poll(async () => Math.abs((await cents()) - 20) <= 2).toBe(true);
    const needle = await page.evaluate(() => document.getElementById('tunerNeedle')?.style.left);
    expect(parseFloat(needle ?? '')).toBeGreaterThan(60);

    await click(page, 'navHome');
    expect(await trackStates(page)).toEqual(['ended']);
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('paused');
    expect(await text(page, 'tunerStatus')).toBe('Microphone désactivé. Aucun son n’a été conservé.');
  });

  it('quitting from the tuner ends the microphone track', async () => {
    const page = await openWithTone(110);
    // The launcher of this file stays up for the other tests: the quit request is answered here.
    await page.route('**/quitter', (route) => route.fulfill({ status: 200, body: '' }));
    await click(page, 'navTuner');
    await page.waitForSelector('#k411MicState[data-state="active"]', { state: 'attached', timeout: 60000 });
    expect(await trackStates(page)).toEqual(['live']);

    await click(page, 'quit');
    await page.getByRole('heading', { name: /Vonk['’]a est fermé/ }).waitFor();
    expect(await trackStates(page)).toEqual(['ended']);
  });

  it('Guitar Live: a stop while permission is asked ends that start, and no track stays live', async () => {
    const page = await openWithTone(110, true);
    await click(page, 'navLive45');
    await page.locator('#live45Start').click();
    await page.waitForSelector('#k411MicState[data-state="starting"]', { state: 'attached' });
    // As a quick double click does: Stop lands before the browser has answered.
    await page.locator('#live45Stop').click();
    await page.evaluate(() => (window as unknown as { openMicrophone(): void }).openMicrophone());
    await page.waitForFunction(() => (window as unknown as { capturedStreams: MediaStream[] }).capturedStreams.length === 1);
    await expect.poll(() => trackStates(page)).toEqual(['ended']);
    expect(await page.getAttribute('#k411MicState', 'data-state')).toBe('paused');
    expect(await text(page, 'live45Status')).toBe('Microphone désactivé. Aucun son n’a été conservé.');
    expect(await page.isEnabled('#live45Start')).toBe(true);
  });

  it('Guitar Live: with the microphone on and silent, a touched cell keeps its description', async () => {
    const page = await openWithTone(0);
    await click(page, 'navLive45');
    await page.locator('#live45Start').click();
    await page.waitForSelector('#k411MicState[data-state="active"]', { state: 'attached', timeout: 60000 });
    await page.getByRole('button', { name: /La2 \(A2\), corde 5, case 0$/ }).click();
    const description = 'La2 (A2) · 110.0 Hz · corde 5 · case 0.';
    expect(await text(page, 'live45Position')).toBe(description);
    // Two more silent frames: each one rewrites the waiting line.
    await page.evaluate(() => {
      const seen = { frames: 0 };
      Object.assign(window, { idleFrames: seen });
      new MutationObserver(() => seen.frames++).observe(document.getElementById('live45Cents')!, { childList: true });
    });
    await page.waitForFunction(() => (window as unknown as { idleFrames: { frames: number } }).idleFrames.frames >= 2);
    expect(await text(page, 'live45Position')).toBe(description);
  });
});
