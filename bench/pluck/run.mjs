// Sound bench: real-time ratios (compute time ÷ audio length) of synthesizing one guitar note and of
// serving it from the voice cache, at 48 kHz, per instrument; then of rendering 8 bars of strummed
// chords offline through the bus, in headless Chromium against the real launcher.
// Usage: bash scripts/isolated.sh node bench/pluck/run.mjs   (prints ratios; no thresholds)
import { fileURLToPath } from 'node:url';
import { openLauncherPage, PAGE_URL } from '../browser.mjs';
import { importBundle, pageBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const RATE = 48000;
const ROUNDS = 9;
const NOTES = [40, 45, 50, 55, 59, 64, 69, 76];

// Just enough of a context for the cache; buffers hold their samples like the platform's.
function fakeContext() {
  return {
    sampleRate: RATE,
    createBuffer: (channels, length, sampleRate) => {
      const data = new Float32Array(length);
      return { length, sampleRate, duration: length / sampleRate, copyToChannel: (src) => data.set(src) };
    },
  };
}

/** Median over rounds of the time (ms) one pass over the notes takes. */
function median(pass) {
  const times = [];
  for (let round = -2; round < ROUNDS; round++) {
    const start = performance.now();
    pass();
    if (round >= 0) times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[times.length >> 1];
}

console.log(`pluck notes (${NOTES.length} notes at 48 kHz, median of ${ROUNDS} rounds)`);
console.log('  instrument   synthesis ×RT   cache hit ×RT   synthesis ÷ hit');
for (const [key, model] of Object.entries(m.VONKA_INSTRUMENTS)) {
  const audioMs = NOTES.length * model.decay * 1000;
  const synth = median(() => {
    for (const midi of NOTES) m.synthesizePluck(RATE, midi, key, 'natural');
  });
  const ctx = fakeContext();
  for (const midi of NOTES) m.samplePluck(ctx, midi, key);
  const hits = 2000;
  const hit =
    median(() => {
      for (let r = 0; r < hits; r++) for (const midi of NOTES) m.samplePluck(ctx, midi, key);
    }) / hits;
  const fmt = (v) => v.toExponential(2).padStart(14);
  console.log(`  ${key.padEnd(10)} ${fmt(synth / audioMs)}  ${fmt(hit / audioMs)}  ${(synth / hit).toFixed(0).padStart(14)}`);
}

// Do, Sol, Lam, Fa twice over, a bar each, in the default accompaniment (guitar, bass, drums).
const PROGRESSION = ['Do', 'Sol', 'Lam', 'Fa'];
const BARS = 8;
const RENDERS = 5;
const probe = await pageBundle(fileURLToPath(new URL('render-probe.ts', import.meta.url)));
const browser = await openLauncherPage();
const renders = [];
try {
  await browser.context.addInitScript(() => localStorage.setItem('vonka49.notationConfirmed.v1', '1'));
  await browser.page.goto(PAGE_URL);
  await browser.page.waitForSelector('#start-splash', { state: 'detached', timeout: 15000 });
  await browser.page.addScriptTag({ content: probe });
  for (let round = -1; round < RENDERS; round++) {
    const r = await browser.page.evaluate(
      ([names, bars, rate]) => window.vonkaRenderProbe.renderBars(names, bars, 'folk', 90, rate),
      [PROGRESSION, BARS, RATE],
    );
    if (!(r.peak > 0)) throw new Error('the offline render came out silent');
    if (round >= 0) renders.push(r);
  }
} finally {
  await browser.close();
}
renders.sort((a, b) => a.renderMs - b.renderMs);
const mid = renders[renders.length >> 1];
console.log(`offline render (${BARS} bars of ${PROGRESSION.join(' ')}, folk, 90 BPM, 48 kHz, through the bus, median of ${RENDERS})`);
console.log(`  render ${mid.renderMs.toFixed(1)} ms   audio ${mid.audioSeconds.toFixed(2)} s   ×RT ${(mid.renderMs / 1000 / mid.audioSeconds).toExponential(2)}`);
