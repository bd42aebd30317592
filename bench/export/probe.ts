// Bench-only bundle, injected into the served page by run.mjs: exports accompaniment plans of a given
// length through the export path (the offline renderer, then the WAV encoding). Never part of the page.
import { renderPlanOffline } from '../../web/audio/offline-render';
import { k33BuildRhythmEvents } from '../../web/audio/rhythm-events';
import { cleanRhythmSettings } from '../../web/audio/rhythm-settings';
import { pcm16Wave } from '../../web/audio/wav';
import { C, setConfig } from '../../web/core/config';
import { k49ParseChord } from '../../web/theory/chord-parser';

const PROGRESSION = ['Do', 'Sol', 'Lam', 'Fa'];
const BPM = 90;

interface ExportReport {
  renderMs: number;
  musicSeconds: number;
  bytes: number;
  events: number;
  peak: number;
}

/** Exports `seconds` of Do Sol Lam Fa (a bar each, guitar, bass and drums); `upFront` makes every voice first. */
async function exportPlan(seconds: number, upFront: boolean): Promise<ExportReport> {
  // This bundle holds its own copy of the theory data, loaded the way the page's boot loads it.
  if (!C) setConfig(await (await fetch('/config.json')).json());
  const settings = cleanRhythmSettings({ bpm: BPM });
  const chords = PROGRESSION.map((name) => k49ParseChord(name)!);
  const bars = Math.round((seconds * BPM) / 60 / 4);
  const queue = Array.from({ length: bars }, (_, i) => ({ chord: chords[i % chords.length], beats: 4 }));
  const start = performance.now();
  const plan = k33BuildRhythmEvents(queue, settings, { bass: true, drums: true });
  const rendered = await renderPlanOffline(plan, settings, upFront ? { step: Infinity } : {});
  const bytes = pcm16Wave(rendered).length;
  const renderMs = performance.now() - start;
  let peak = 0;
  for (const v of rendered.getChannelData(0)) peak = Math.max(peak, Math.abs(v));
  return { renderMs, musicSeconds: (plan.totalBeats * 60) / BPM, bytes, events: plan.events.length, peak };
}

(window as unknown as { vonkaExportProbe: unknown }).vonkaExportProbe = { exportPlan };
