// Test-only bundle, injected into the served page by the audio browser test: renders voices through
// the real bus in an offline context. It is never part of the product page.
import { makeSoundBus } from '../web/audio/bus';
import { vonkaNewAudioContext } from '../web/audio/context';
import { guitarSampleNote } from '../web/audio/guitar';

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

(window as unknown as { vonkaAudioProbe: unknown }).vonkaAudioProbe = { chordReport, newContext: () => void vonkaNewAudioContext() };
