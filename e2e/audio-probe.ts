// Test-only bundle, injected into the served page by the audio browser test: renders voices through
// the real bus in an offline context. It is never part of the product page.
import { makeSoundBus } from '../web/audio/bus';
import { vonkaNewAudioContext } from '../web/audio/contexts';
import { guitarSampleNote } from '../web/audio/guitar';
import { VONKA_ATTACKS, VONKA_INSTRUMENTS } from '../web/audio/instruments';
import { mixerRestore } from '../web/audio/mixer';
import { renderPlanOffline } from '../web/audio/offline-render';
import { samplePluck, tonedPluck } from '../web/audio/pluck-cache';
import { k33BuildRhythmEvents } from '../web/audio/rhythm-events';
import { cleanRhythmSettings } from '../web/audio/rhythm-settings';
import { setConfig, type Config } from '../web/core/config';

const E_MAJOR = [40, 47, 52, 56, 59, 64];

async function render(sampleRate: number, notes: readonly number[]): Promise<Float32Array[]> {
  const ctx = new OfflineAudioContext(2, Math.round(sampleRate * 2.2), sampleRate);
  makeSoundBus(ctx);
  notes.forEach((midi, i) => guitarSampleNote(ctx, midi, 0.05 + i * 0.019, 0.11));
  notes.forEach((midi, i) => guitarSampleNote(ctx, midi, 1.0 + i * 0.008, 0.09, true));
  const rendered = await ctx.startRendering();
  return [rendered.getChannelData(0), rendered.getChannelData(1)];
}

function largestDifference(a: Float32Array[], b: Float32Array[]): number {
  let largest = a.length === b.length && a[0].length === b[0].length ? 0 : Infinity;
  a.forEach((channel, c) => channel.forEach((v, i) => (largest = Math.max(largest, Math.abs(v - b[c][i])))));
  return largest;
}

async function chordReport(sampleRate: number) {
  const first = await render(sampleRate, E_MAJOR);
  const second = await render(sampleRate, E_MAJOR);
  const single = largestDifference(await render(sampleRate, [52]), await render(sampleRate, [52]));
  let peak = 0;
  let energy = 0;
  for (const channel of first) {
    for (const v of channel) {
      peak = Math.max(peak, Math.abs(v));
      energy += v * v;
    }
  }
  return { peak, rms: Math.sqrt(energy / (first[0].length * 2)), chordDifference: largestDifference(first, second), singleDifference: single };
}

/** A 13 s accompaniment with bass and drums, rendered with the renderer's stops and all up front. */
async function lazyReport() {
  // This bundle has its own module instances: give it the page's chord table.
  setConfig((await (await fetch('/config.json')).json()) as Config);
  const settings = cleanRhythmSettings({ bpm: 104, style: 'pop' });
  const queue = ['maj', 'min', 'maj', '7'].flatMap((quality, i) => [{ chord: { root: (i * 7) % 12, quality }, beats: 4 }, { chord: { root: (i * 5 + 2) % 12, quality: 'min' }, beats: 1.5 }]);
  const plan = k33BuildRhythmEvents(queue, settings, { bass: true, drums: true });
  const asChannels = (b: AudioBuffer) => [b.getChannelData(0), b.getChannelData(1)];
  const lazy = asChannels(await renderPlanOffline(plan, settings));
  const upFront = asChannels(await renderPlanOffline(plan, settings, { step: Infinity }));
  let energy = 0;
  for (const v of lazy[0]) energy += v * v;
  return { frames: lazy[0].length, events: plan.events.length, rms: Math.sqrt(energy / lazy[0].length), difference: largestDifference(lazy, upFront) };
}

/**
 * Every instrument and attack's note with its tone baked into the cached buffer, against the plain note
 * through a lowpass BiquadFilterNode, both started between two frames: the largest difference while the
 * note lasts, the largest sample after it (the node's ring, under the voice's silent envelope by then),
 * and the largest sample.
 */
async function toneReport(sampleRate: number) {
  let difference = 0;
  let ring = 0;
  let peak = 0;
  for (const instrument of Object.keys(VONKA_INSTRUMENTS)) {
    for (const attack of Object.keys(VONKA_ATTACKS)) {
      mixerRestore({ attack: attack as keyof typeof VONKA_ATTACKS });
      const midi = 45 + 7 * (instrument.length % 4);
      const cutoff = Math.min(0.43 * sampleRate, 0.3 * sampleRate * (1 + instrument.length / 10));
      const start = 0.0137 + 0.29 / sampleRate;
      const render = async (node: boolean) => {
        const ctx = new OfflineAudioContext(1, Math.round(sampleRate * 2.1), sampleRate);
        const source = ctx.createBufferSource();
        if (node) {
          source.buffer = samplePluck(ctx, midi, instrument);
          const filter = ctx.createBiquadFilter();
          filter.type = 'lowpass';
          filter.frequency.value = cutoff;
          filter.Q.value = 1;
          source.connect(filter).connect(ctx.destination);
        } else {
          source.buffer = tonedPluck(ctx, midi, instrument, cutoff, 1);
          source.connect(ctx.destination);
        }
        source.start(start);
        return { samples: (await ctx.startRendering()).getChannelData(0), end: Math.ceil(start * sampleRate) + source.buffer.length };
      };
      const node = await render(true);
      const baked = await render(false);
      node.samples.forEach((v, i) => {
        if (i < node.end) difference = Math.max(difference, Math.abs(v - baked.samples[i]));
        else ring = Math.max(ring, Math.abs(v));
        peak = Math.max(peak, Math.abs(v));
      });
    }
  }
  mixerRestore();
  return { difference, ring, peak };
}

(window as unknown as { vonkaAudioProbe: unknown }).vonkaAudioProbe = { chordReport, lazyReport, toneReport, newContext: () => void vonkaNewAudioContext('page') };
