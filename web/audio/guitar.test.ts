import { afterEach, describe, expect, it } from 'vitest';
import { biquadFiltered, lowpassBiquad } from './biquad';
import { makeSoundBus } from './bus';
import { guitarSampleNote, setSampleChooser } from './guitar';
import { mixerRestore } from './mixer';
import { synthesizePluck } from './pluck';
import { recordingContext, type ParamEvent } from './recording-context';

function playOne(options: { now?: number; when?: number; volume?: number; muted?: boolean; sampleRate?: number } = {}) {
  const { fake, ctx } = recordingContext(options.sampleRate ?? 48000, options.now ?? 1);
  guitarSampleNote(ctx, 52, options.when ?? 2, options.volume ?? 0.1, options.muted);
  const [source] = fake.of('source');
  // The voice's own nodes, from its source to the guitar strip.
  const chain = [source];
  while (chain.at(-1)!.kind !== 'gain') chain.push(chain.at(-1)!.outputs[0]);
  const envelope = chain.at(-1)!;
  return { ctx, source, kinds: chain.map((node) => node.kind), tone: chain[1], envelope, events: envelope.param('gain').events };
}

/** The first frame where two buffers differ, -1 when they are the same. */
const firstDifference = (a: Float32Array, b: Float32Array) => (a.length === b.length ? a.findIndex((v, i) => v !== b[i]) : 0);

const round = (events: ParamEvent[]) => events.map(([m, v, t]) => [m, +v.toFixed(6), +t.toFixed(6)]);

describe('guitar note', () => {
  afterEach(() => {
    mixerRestore();
    setSampleChooser(null);
  });

  it('synthesizes a folk note: rise, step, fall, into the guitar strip', () => {
    const { ctx, source, kinds, envelope, events } = playOne();
    expect(round(events)).toEqual(round([
      ['set', 0.0001, 2],
      ['exp', 0.1, 2.004],
      ['set', 0.088, 2.06],
      ['exp', 0.0001, 2 + 1.78 - 0.012],
    ]));
    expect(source.started).toBe(2);
    expect(source.stopped).toBeCloseTo(2 + 1.78, 9);
    // The tone filter is in the cached buffer: no filter node per note.
    expect(kinds).toEqual(['source', 'gain']);
    const plain = synthesizePluck(48000, 52, 'folk', 'natural');
    expect(firstDifference((source.buffer as AudioBuffer).getChannelData(0), biquadFiltered(plain, lowpassBiquad(7600, 1, 48000)))).toBe(-1);
    expect(envelope.outputs).toHaveLength(1);
    expect(envelope.outputs[0]).toBe(makeSoundBus(ctx).tracks.guitar.gain);
  });

  it('starts 3 ms from now when asked for the past, and keeps a minimal peak at volume 0', () => {
    const { events, source } = playOne({ now: 5, when: 1, volume: 0 });
    expect(source.started).toBeCloseTo(5.003, 9);
    expect(events[1][1]).toBe(0.00015);
  });

  it('cuts a muted note to 0.14 s without a step', () => {
    const { events, source } = playOne({ muted: true });
    expect(events.map((e) => e[0])).toEqual(['set', 'exp', 'exp']);
    expect(events[2][2]).toBeCloseTo(2.14, 9);
    expect(source.stopped).toBeCloseTo(2.152, 9);
  });

  it('plays a recording through a tone filter below half the sample rate, and bakes a synthesized note\'s there too', () => {
    setSampleChooser(() => ({ midi: 52, buffer: { duration: 3 } as AudioBuffer }));
    mixerRestore({ engine: 'samples', attack: 'bright' });
    const { tone, kinds } = playOne({ sampleRate: 22050 });
    expect(kinds).toEqual(['source', 'filter', 'gain']);
    // A plain value: an event would keep the filter working out coefficients sample by sample while it waits.
    expect(tone.param('frequency')).toMatchObject({ value: 0.43 * 22050, events: [] });
    setSampleChooser(null);
    const { source } = playOne({ sampleRate: 22050 });
    const plain = synthesizePluck(22050, 52, 'folk', 'bright');
    expect(firstDifference((source.buffer as AudioBuffer).getChannelData(0), biquadFiltered(plain, lowpassBiquad(7600 * 1.23, 1, 22050)))).toBe(-1);
  });

  it('plays a recorded sample a fifth below at 2^(7/12), shortened by that rate and capped at 7 s', () => {
    const chosen: [string, number][] = [];
    setSampleChooser((instrument, midi) => {
      chosen.push([instrument, midi]);
      return { midi: 45, buffer: { duration: 4 } as AudioBuffer };
    });
    mixerRestore({ engine: 'samples', instrument: 'drive', attack: 'soft' });
    const { source, events } = playOne();
    const rate = 2 ** (7 / 12);
    expect(chosen).toEqual([['drive', 52]]);
    expect(source.param('playbackRate').value).toBeCloseTo(rate, 12);
    expect(source.buffer).toEqual({ duration: 4 });
    const length = 4 / rate;
    expect(round(events)).toEqual(round([
      ['set', 0.0001, 2],
      ['exp', 0.1, 2.014],
      ['set', 0.091, 2.06],
      ['exp', 0.0001, 2 + length],
    ]));
    setSampleChooser(() => ({ midi: 52, buffer: { duration: 20 } as AudioBuffer }));
    expect(playOne().source.stopped).toBeCloseTo(2 + 7.012, 9);
  });

  it('synthesizes when the engine is synth or no sample is near enough', () => {
    let asked = 0;
    setSampleChooser(() => (asked++, null));
    playOne();
    expect(asked).toBe(0);
    mixerRestore({ engine: 'samples' });
    const { source } = playOne();
    expect(asked).toBe(1);
    expect((source.buffer as AudioBuffer).length).toBe(Math.round(48000 * 1.78));
  });
});
