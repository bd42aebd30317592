import { build } from 'esbuild';
import { resolve } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import { goSidebar, openApp, reloadApp, useApp } from './harness';

interface ChordReport {
  peak: number;
  rms: number;
  chordDifference: number;
  singleDifference: number;
}

let probe = '';

beforeAll(async () => {
  const result = await build({
    entryPoints: [resolve(import.meta.dirname, 'audio-probe.ts')],
    bundle: true,
    write: false,
    format: 'iife',
    target: 'es2022',
    loader: { '.css': 'empty' },
  });
  probe = result.outputFiles[0].text;
});

describe('audio engine in the browser', () => {
  const app = useApp();

  it.each([22050, 48000])('renders a strummed chord through the bus at %i Hz: audible, below full scale, reproducible', async (rate) => {
    const { page } = app;
    await openApp(page);
    await page.addScriptTag({ content: probe });
    const report = await page.evaluate(
      (sampleRate) => (window as unknown as { vonkaAudioProbe: { chordReport(r: number): Promise<ChordReport> } }).vonkaAudioProbe.chordReport(sampleRate),
      rate,
    );
    expect(report.rms).toBeGreaterThan(0.005);
    expect(report.peak).toBeLessThan(1);
    // One voice renders identically, sample for sample. Chromium adds a node's many inputs in no fixed
    // order, so a chord can differ by float rounding (a unit in the last place) from one render to the next.
    expect(report.singleDifference).toBe(0);
    expect(report.chordDifference).toBeLessThan(1e-6);
  });

  it('renders an export with stops every few seconds exactly as with every voice made up front', async () => {
    const { page } = app;
    await openApp(page);
    await page.addScriptTag({ content: probe });
    const report = await page.evaluate(() =>
      (window as unknown as { vonkaAudioProbe: { lazyReport(): Promise<{ frames: number; events: number; rms: number; difference: number }> } }).vonkaAudioProbe.lazyReport());
    expect(report.frames).toBeGreaterThan(22050 * 12);
    expect(report.events).toBeGreaterThan(100);
    expect(report.rms).toBeGreaterThan(0.005);
    // The limit Chromium's unordered summing of a node's inputs already sets.
    expect(report.difference).toBeLessThanOrEqual(1e-6);
  });

  it.each([22050, 48000])('bakes a synthesized note\'s tone into its buffer as a lowpass BiquadFilterNode plays it, at %i Hz', async (rate) => {
    const { page } = app;
    await openApp(page);
    await page.addScriptTag({ content: probe });
    const report = await page.evaluate(
      (sampleRate) =>
        (window as unknown as { vonkaAudioProbe: { toneReport(r: number): Promise<{ difference: number; ring: number; peak: number }> } }).vonkaAudioProbe.toneReport(sampleRate),
      rate,
    );
    expect(report.peak).toBeGreaterThan(0.1);
    expect(report.difference).toBeLessThanOrEqual(1e-6);
    // Past the buffer the node rings on for a few frames; the voice's envelope has fallen to 1e-4 by then.
    expect(report.ring).toBeGreaterThan(0);
    expect(report.ring).toBeLessThan(1e-4);
  });

  it('lists the outputs the browser offers and keeps the choice across a reload', async () => {
    const { context, page } = app;
    await context.addInitScript(() => {
      const outputs = [
        { kind: 'audiooutput', deviceId: 'default', label: 'Par défaut', groupId: 'g0' },
        { kind: 'audioinput', deviceId: 'mic-1', label: 'Micro', groupId: 'g1' },
        { kind: 'audiooutput', deviceId: 'usb-1', label: 'Interface USB', groupId: 'g2' },
        { kind: 'audiooutput', deviceId: 'hdmi-1', label: '', groupId: 'g3' },
      ];
      navigator.mediaDevices.enumerateDevices = async () => outputs as MediaDeviceInfo[];
      // The fake devices do not exist for the audio stack: record the switches instead of making them.
      const switched: string[] = [];
      (window as unknown as { switched: string[] }).switched = switched;
      (AudioContext.prototype as AudioContext & { setSinkId(id: string): Promise<void> }).setSinkId = async function (id: string) {
        switched.push(id);
      };
    });
    await openApp(page);
    await goSidebar(page, 'settings');
    const list = page.getByRole('combobox', { name: 'Sortie utilisée' });
    await page.getByRole('button', { name: /Sortie audio/ }).click();
    await expect.poll(() => list.locator('option').allTextContents()).toEqual(['Sortie système par défaut', 'Interface USB', 'Sortie 2']);
    await expect.poll(() => list.evaluate((node) => node === document.activeElement)).toBe(true);

    await list.selectOption('usb-1');
    await expect.poll(() => page.textContent('#k50OutputStatus')).toBe('Interface USB');
    expect(await page.evaluate(() => localStorage.getItem('vonka.audio.output'))).toBe('usb-1');

    await reloadApp(page);
    await goSidebar(page, 'settings');
    expect(await page.textContent('#k50OutputStatus')).toBe('Sortie audio enregistrée');
    await expect.poll(() => list.inputValue()).toBe('usb-1');
    // A context made later, by any player, goes to the stored device.
    await page.addScriptTag({ content: probe });
    await page.evaluate(() => (window as unknown as { vonkaAudioProbe: { newContext(): void } }).vonkaAudioProbe.newContext());
    expect(await page.evaluate(() => (window as unknown as { switched: string[] }).switched)).toEqual(['usb-1']);

    await page.getByRole('button', { name: 'Utiliser la sortie par défaut' }).click();
    expect(await page.textContent('#k50OutputStatus')).toBe('Sortie système par défaut');
    expect(await page.evaluate(() => localStorage.getItem('vonka.audio.output'))).toBeNull();
    expect(await list.inputValue()).toBe('');
  });
});
