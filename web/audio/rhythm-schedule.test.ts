import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { makeSoundBus, type Track } from './bus';
import { midiHz } from './midi';
import { rhythmNoise } from './noise';
import { recordingContext, type RecordedNode } from './recording-context';
import type { RhythmEvent } from './rhythm-events';
import { k33ScheduleRhythmEvent } from './rhythm-schedule';

beforeAll(() => {
  loadShippedConfig();
});

/** A recording context with its sound bus. */
function context(sampleRate = 48000, now = 1) {
  const { fake, ctx } = recordingContext(sampleRate, now);
  makeSoundBus(ctx);
  return { fake, ctx };
}

/** The track strip a voice's chain ends in. */
function trackOf(ctx: BaseAudioContext, node: RecordedNode): Track | undefined {
  const strips = makeSoundBus(ctx).tracks;
  for (let n: RecordedNode | undefined = node; n; n = n.outputs[0]) {
    const track = (Object.keys(strips) as Track[]).find((key) => (strips[key].gain as unknown) === n);
    if (track) return track;
  }
  return undefined;
}

const DO = { root: 0, quality: 'maj' };
const event = (kind: RhythmEvent['kind'], extra: Partial<RhythmEvent> = {}): RhythmEvent => ({ beat: 0, kind, index: 0, energy: 0.5, ...extra });

describe('k33ScheduleRhythmEvent', () => {
  // Volume 80 and energy 0.5: level 0.4; the hat plays at 0.7 of it.
  it.each([
    { kind: 'kick' as const, source: 'oscillator', track: 'drums', peak: 0.23 * 0.4, stop: 0.21, filter: undefined },
    { kind: 'snare' as const, source: 'source', track: 'drums', peak: 0.13 * 0.4, stop: 0.17, filter: 1400 },
    { kind: 'hat' as const, source: 'source', track: 'drums', peak: 0.06 * 0.7 * 0.4, stop: 0.075, filter: 6300 },
    { kind: 'bass' as const, source: 'oscillator', track: 'bass', peak: 0.14 * 0.4, stop: 0.46, filter: undefined },
  ])('$kind: its sound, level and track', ({ kind, source, track, peak, stop, filter }) => {
    const { fake, ctx } = context();
    const before = fake.nodes.length;
    k33ScheduleRhythmEvent(ctx, event(kind, { chord: { ...DO, beats: 4 } }), 2, { volume: 80 });
    const made = fake.nodes.slice(before);
    const [voice] = made.filter((n) => n.kind === source);
    expect(voice.started).toBe(2);
    expect(voice.stopped).toBeCloseTo(2 + stop, 9);
    expect(trackOf(ctx, voice)).toBe(track);
    const gain = made.find((n) => n.kind === 'gain')!.param('gain').events;
    expect(Math.max(...gain.map(([, value]) => value))).toBeCloseTo(peak, 9);
    expect(made.find((n) => n.kind === 'filter')?.param('frequency').value).toBe(filter);
    if (kind === 'bass') expect(voice.param('frequency').events[0]).toEqual(['set', midiHz(36), 2]);
  });

  it('strums the remembered position through the guitar track, and leaves rests silent', () => {
    const { fake, ctx } = context();
    k33ScheduleRhythmEvent(ctx, event('guitar', { chord: DO, mark: 'D' }), 2, { volume: 70 });
    const strings = fake.of('source');
    expect(strings).toHaveLength(5);
    expect(strings.every((n) => trackOf(ctx, n) === 'guitar')).toBe(true);
    for (const kind of ['guitar', 'bass'] as const) k33ScheduleRhythmEvent(ctx, event(kind, { chord: { rest: true }, mark: 'D' }), 3, { volume: 70 });
    expect(fake.of('source')).toHaveLength(5);
    expect(fake.of('oscillator')).toHaveLength(0);
  });

  it('starts a hit whose time has passed 2 ms from now', () => {
    const { fake, ctx } = context(48000, 5);
    k33ScheduleRhythmEvent(ctx, event('snare'), 4, { volume: 100 });
    expect(fake.of('source')[0].started).toBeCloseTo(5.002, 9);
  });
});

describe('rhythmNoise', () => {
  it('is one buffer per sample rate, 0.23 s of noise', () => {
    const first = rhythmNoise(context(44100).ctx);
    expect(rhythmNoise(context(44100).ctx)).toBe(first);
    const other = rhythmNoise(context(22050).ctx);
    expect(other).not.toBe(first);
    expect(other.length).toBe(Math.round(0.23 * 22050));
    const samples = other.getChannelData(0);
    expect(samples.every((v) => v >= -1 && v <= 1)).toBe(true);
    expect(new Set(samples).size).toBeGreaterThan(samples.length / 2);
  });
});
