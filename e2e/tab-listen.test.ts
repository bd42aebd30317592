// The Tab Lab player's "Au micro" practice, fed plucked-string passes through Chromium's fake microphone.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { pcm16Wave } from '../web/audio/wav';
import { pluckedLine } from '../web/audio/test-signals';
import { fakeMicrophone, goSidebar, openApp, useApp } from './harness';

// Eight eighths at 80 BPM on the Ré string.
const FRETS = [0, 2, 3, 5, 7, 5, 3, 2];
const RIFF = {
  name: 'Riff au micro',
  bpm: 80,
  steps: FRETS.map((fret) => ({ notes: [null, null, fret, null, null, null], beats: 0.5 })),
};
const RATE = 44100;
// The first pass starts 1.5 s after the microphone's first samples; the file's notes come a little
// later, as a learner's would through speakers and a microphone.
const FIRST_NOTE = 1.5 + 0.12;

/** A WAV of the riff as played, `midis` replacing its notes, then silence. */
function passWav(path: string, midis: readonly number[]): void {
  const notes = midis.map((midi, i) => ({ time: FIRST_NOTE + i * 0.375, midi }));
  const samples = pluckedLine(notes, RATE, FIRST_NOTE + 3 + 4);
  writeFileSync(path, pcm16Wave({ numberOfChannels: 1, length: samples.length, sampleRate: RATE, getChannelData: () => samples }));
}

const spaced = (value: string | null) => (value ?? '').replace(/[\u00a0\u202f]/g, ' ');

interface AfterPass {
  result: string;
  tempo: string;
  record: string;
  /** Practice passes counted in the statistics. */
  passes: string;
  missed: string[];
}

/** Starts the practice at the microphone; what the page shows once the first pass is judged. */
async function practiseAtTheMicrophone(page: Page): Promise<AfterPass> {
  await page.context().addInitScript((riff) => localStorage.setItem('vonka26.tab.current', riff), JSON.stringify(RIFF));
  await openApp(page);
  await goSidebar(page, 'tab');
  await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
  await page.click('#tab26MorePlay summary');
  await page.fill('#tab26Target', '110');
  await page.check('#tab26Listen');
  await page.click('#tab26Practice');
  // Read at once when the verdict shows: the next pass is already under way.
  const shown = await page.waitForFunction(() => {
    const text = (id: string) => document.getElementById(id)?.textContent ?? '';
    const result = text('tab26ListenResult');
    if (!/Passage (propre|à reprendre)/.test(result)) return null;
    const missed = [...document.querySelectorAll('#tab26Grid .tab26-col.tab26-missed')].map((node) => node.textContent ?? '');
    return { result, tempo: text('tab26PlayTempo'), record: text('tab26StatClean'), passes: text('tab26StatLoops'), missed };
  }, null, { timeout: 60000 });
  const after = (await shown.jsonValue()) as AfterPass;
  return { ...after, result: spaced(after.result) };
}

describe('Tab Lab at the microphone', () => {
  const app = useApp({ browser: false, browserArgs: ['--autoplay-policy=no-user-gesture-required'] });
  let dir: string;
  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), 'vonka-listen-'));
  });
  afterAll(() => rmSync(dir, { recursive: true, force: true }));
  it.each([
    ['a clean pass raises the tempo', FRETS.map((f) => 50 + f), '✓ Passage propre à 80 BPM : 8 / 8 notes entendues · tempo suivant : 85 BPM.', '85 BPM', '80 BPM', []],
    ['a pass with wrong notes lowers it', FRETS.map((f, i) => 50 + f + (i === 2 || i === 5 ? 1 : 0)), '✗ Passage à reprendre à 80 BPM : 6 / 8 notes entendues · 2 notes manquées ou fausses · tempo ramené à 75 BPM.', '75 BPM', '—', ['3', '6']],
  ])('%s', async (name, midis, result, tempo, record, missed) => {
    const wav = join(dir, `${name.length}.wav`);
    passWav(wav, midis);
    const page = await app.open(fakeMicrophone(wav));
    expect(await practiseAtTheMicrophone(page)).toEqual({ result, tempo, record, passes: '1', missed });
    await page.click('#tab26Stop');
    await expect.poll(() => page.isDisabled('#tab26Practice')).toBe(false);
    expect(await page.getAttribute('#k411MicState', 'data-state')).not.toBe('active');
  }, 180000);
});
