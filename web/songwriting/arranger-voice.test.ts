import { beforeAll, describe, expect, it } from 'vitest';
import { recordingContext, type RecordingContext } from '../audio/recording-context';
import { loadShippedConfig } from '../theory/config-fixture';
import { tab26StepClean, type TabStep } from '../theory/tab-model';
import type { Arr32Event } from './arranger-events';
import { arr32PlaySolo, arr32Schedule } from './arranger-voice';

beforeAll(loadShippedConfig);

const step = (fret: number, fields: Record<string, unknown> = {}): TabStep =>
  tab26StepClean({ notes: [null, null, null, null, null, fret], beats: 1, ...fields });

function solo(steps: TabStep[], index: number, beats: number, energy = 1): Arr32Event {
  return { beat: 0, kind: 'solo', energy, string: 5, fret: steps[index].notes[5]!, step: index, steps, beats };
}

/** The lead note's own nodes: its source, filter and envelope. */
function lead(fake: RecordingContext) {
  const source = fake.of('source').at(-1)!;
  const filter = source.outputs[0];
  return { source, rate: source.param('playbackRate').events, filter, gain: filter.outputs[0].param('gain').events };
}

describe('arr32PlaySolo', () => {
  it('shapes a plain note from its beats, gate, dynamics and the solo volume', () => {
    const { fake, ctx } = recordingContext();
    arr32PlaySolo(ctx, solo([step(3, { gate: 0.8, dyn: 1 })], 0, 1, 1.2), 1, 0.5, 50);
    const { source, rate, gain, filter } = lead(fake);
    const length = 0.5 * 0.8;
    const peak = 0.17 * 0.5 * 1.2;
    expect([source.started, source.stopped]).toEqual([1, 1 + length + 0.02]);
    expect(rate).toEqual([['set', 1, 1]]);
    expect(gain[0]).toEqual(['set', 0.0001, 1]);
    expect(gain[1][1]).toBeCloseTo(peak);
    expect(gain[1][2]).toBeCloseTo(1.009);
    expect(gain[2][1]).toBeCloseTo(0.6 * peak);
    expect(gain[2][2]).toBeCloseTo(1 + 0.62 * length);
    expect(gain[3]).toEqual(['exp', 0.0001, 1 + length]);
    expect(filter.param('frequency')).toMatchObject({ value: 7200, events: [] });
    expect(filter.outputs[0].outputs[0].param('pan').value).toBe(0.16);
  });

  it.each([
    ['a long note is held at most 3.6 s', 20, 0, 1, 3.6],
    ['a short note lasts at least 75 ms', 0.25, 0, 0.1, 0.075],
  ])('%s', (_, beats, now, beatSec, length) => {
    const { fake, ctx } = recordingContext(48000, now);
    arr32PlaySolo(ctx, solo([step(3, { gate: 1 })], 0, beats), 0, beatSec, 85);
    expect(lead(fake).source.stopped).toBeCloseTo(length + 0.02);
  });

  it('moves by its feel, never earlier than 4 ms after now', () => {
    const early = recordingContext(48000, 0);
    arr32PlaySolo(early.ctx, solo([step(3, { feel: 0.04 })], 0, 1), 1, 0.5, 85);
    expect(lead(early.fake).source.started).toBeCloseTo(1.02);
    const late = recordingContext(48000, 2);
    arr32PlaySolo(late.ctx, solo([step(3)], 0, 1), 1, 0.5, 85);
    expect(lead(late.fake).source.started).toBeCloseTo(2.004);
  });

  it('slides from the earlier fret on the same string, bends up and back, and wavers with vibrato', () => {
    const steps = [step(5), step(2), step(7, { tech: [0, 0, 0, 0, 0, 's'] }), step(9, { tech: [0, 0, 0, 0, 0, 'b'] }), step(9, { vib: true })];
    const slide = recordingContext();
    arr32PlaySolo(slide.ctx, solo(steps, 2, 1), 1, 0.5, 85);
    const length = 0.5 * 0.94;
    expect(lead(slide.fake).rate).toEqual([['set', 2 ** (-5 / 12), 1], ['exp', 1, 1.2]]);

    const bend = recordingContext();
    arr32PlaySolo(bend.ctx, solo(steps, 3, 2), 1, 0.5, 85);
    const bent = lead(bend.fake).rate;
    expect(bent.map(([kind]) => kind)).toEqual(['set', 'exp', 'exp']);
    expect(bent[1][1]).toBeCloseTo(2 ** (2 / 12));
    expect(bent[2]).toEqual(['exp', 1, 1 + 0.9 * 2 * length]);

    const vibrato = recordingContext();
    arr32PlaySolo(vibrato.ctx, solo(steps, 4, 1), 1, 0.5, 85);
    const moves = lead(vibrato.fake).rate.filter(([kind]) => kind === 'linear');
    expect(moves).toHaveLength(8);
    expect(moves[7][2]).toBeCloseTo(1 + 0.95 * length);
    expect(Math.max(...moves.map(([, value]) => Math.abs(Math.log2(value) * 12)))).toBeLessThanOrEqual(0.13);
  });

  it('plays a hammer-on with no earlier note as a plain note', () => {
    const { fake, ctx } = recordingContext();
    arr32PlaySolo(ctx, solo([step(7, { tech: [0, 0, 0, 0, 0, 'h'] })], 0, 1), 1, 0.5, 85);
    expect(lead(fake).rate).toEqual([['set', 1, 1]]);
  });
});

describe('arr32Schedule', () => {
  it('plays the bass at its share of the accompaniment volume and the section intensity', () => {
    const { fake, ctx } = recordingContext();
    arr32Schedule(ctx, { beat: 0, kind: 'bass', energy: 0.5, chord: { root: 9, quality: 'min' } }, 1, 0.5, { lead: 85, back: 40 });
    const levels = fake.of('gain').flatMap((node) => node.param('gain').events.map(([, value]) => value));
    expect(levels).toContainEqual(expect.closeTo(0.14 * 0.74 * 0.4 * 0.5, 8));
  });

  it('names the kind of event whose voice failed', () => {
    const { ctx } = recordingContext();
    (ctx as unknown as { createOscillator: () => never }).createOscillator = () => {
      throw new Error('plus de voix');
    };
    expect(() => arr32Schedule(ctx, { beat: 0, kind: 'kick', energy: 1 }, 0, 0.5, { lead: 85, back: 65 }))
      .toThrow(/^Erreur de rendu kick\s: plus de voix$/);
  });
});
