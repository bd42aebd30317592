// Bench-only bundle, injected into the served page by run.mjs: renders strummed chords offline through
// the real bus, each event placed the way the transport places it live. Never part of the product page.
import { makeSoundBus } from '../../web/audio/bus';
import { k33BuildRhythmEvents } from '../../web/audio/rhythm-events';
import { k33ScheduleRhythmEvent } from '../../web/audio/rhythm-schedule';
import { cleanRhythmSettings } from '../../web/audio/rhythm-settings';
import { C, setConfig } from '../../web/core/config';
import { k49ParseChord } from '../../web/theory/chord-parser';

/** Room after the last beat for the last stroke to ring out. */
const RING = 1.5;

interface RenderReport {
  renderMs: number;
  audioSeconds: number;
  peak: number;
}

/** Renders `bars` of the progression (4 beats a chord) in `style` at `bpm`; times the whole job. */
async function renderBars(names: readonly string[], bars: number, style: string, bpm: number, sampleRate: number): Promise<RenderReport> {
  // This bundle holds its own copy of the theory data, loaded the way the page's boot loads it.
  if (!C) setConfig(await (await fetch('/config.json')).json());
  const settings = cleanRhythmSettings({ style, bpm });
  const chords = names.map((name) => k49ParseChord(name));
  if (chords.includes(null)) throw new Error(`unknown chord in ${names.join(' ')}`);
  const queue = Array.from({ length: bars }, (_, i) => ({ chord: chords[i % chords.length], beats: 4 }));
  const start = performance.now();
  const plan = k33BuildRhythmEvents(queue, settings, { bass: settings.bass, drums: settings.drums });
  const beatSec = 60 / settings.bpm;
  const ctx = new OfflineAudioContext(2, Math.ceil((plan.totalBeats * beatSec + RING) * sampleRate), sampleRate);
  makeSoundBus(ctx);
  for (const event of plan.events) k33ScheduleRhythmEvent(ctx, event, event.beat * beatSec, settings);
  const rendered = await ctx.startRendering();
  const renderMs = performance.now() - start;
  let peak = 0;
  for (let c = 0; c < rendered.numberOfChannels; c++) for (const v of rendered.getChannelData(c)) peak = Math.max(peak, Math.abs(v));
  return { renderMs, audioSeconds: rendered.duration, peak };
}

(window as unknown as { vonkaRenderProbe: unknown }).vonkaRenderProbe = { renderBars };
