import { describe, expect, it } from 'vitest';
import { recordingContext } from '../audio/recording-context';
import { tab26EmptyStep, type Tech } from '../theory/tab-model';
import { tab27PlayNote } from './tab-note-voice';

/** Two steps on string 2: fret `prior` then fret `fret` with `tech`; plays the second for `seconds`. */
function play(prior: number | null, fret: number, tech: Tech, seconds: number, vib = false) {
  const { fake, ctx } = recordingContext(48000, 1);
  const first = tab26EmptyStep(1);
  first.notes[2] = prior;
  const second = tab26EmptyStep(1);
  second.notes[2] = fret;
  second.tech[2] = tech;
  second.vib = vib;
  tab27PlayNote(ctx, [first, second], 1, 2, 2, seconds, 0.1);
  const source = fake.of('source')[0];
  return { source, rate: source.param('playbackRate').events, gain: fake.of('gain')[0].param('gain').events };
}

const semis = (rate: number) => Math.round(12 * Math.log2(rate) * 1000) / 1000;

describe('tab note voice', () => {
  it.each([
    ['slide from 5 to 7 starts two semitones low, holds, then glides', 5, 7, 's' as Tech, [['set', 0], ['set', -2], ['set', -2], ['exp', 0]]],
    ['hammer-on from 5 to 7 glides at once', 5, 7, 'h' as Tech, [['set', 0], ['set', -2], ['exp', 0]]],
    ['a refused pull-off (upwards) keeps the base rate', 5, 7, 'p' as Tech, [['set', 0]]],
    ['a slide without an earlier note keeps the base rate', null, 7, 's' as Tech, [['set', 0]]],
  ])('%s', (_, prior, fret, tech, expected) => {
    const { rate } = play(prior, fret, tech, 0.3);
    expect(rate.map(([method, value]) => [method, semis(value)])).toEqual(expected);
  });

  it('bends a whole tone and comes back on a long note', () => {
    const { rate } = play(null, 7, 'b', 1);
    const values = rate.map(([method, value, time]) => [method, semis(value), Math.round((time - 2) * 1000) / 1000]);
    expect(values).toEqual([['set', 0, 0], ['exp', 2, expect.closeTo(0.328, 3)], ['set', 2, 0.658], ['exp', 0, 0.855]]);
  });

  it('adds vibrato to a held note only, within 0.22 semitone', () => {
    expect(play(null, 7, 'none', 1, true).rate.some(([method]) => method === 'linear')).toBe(true);
    expect(play(null, 7, 'v', 0.3).rate.some(([method]) => method === 'linear')).toBe(false);
    const wobble = play(null, 7, 'v', 1).rate.filter(([method]) => method === 'linear').map(([, value]) => Math.abs(semis(value)));
    expect(Math.max(...wobble)).toBeLessThanOrEqual(0.22);
  });

  it.each([
    ['two beats at 74 BPM with the default gate', (2 * 60) / 74, 1.5243],
    ['a very long note', 10, 3.6],
    ['a very short note', 0.01, 0.075],
  ])('clamps %s', (_, seconds, duration) => {
    const { source } = play(null, 7, 'none', seconds);
    expect(source.stopped! - 2 - 0.04).toBeCloseTo(duration, 3);
  });

  it('plays nothing for a silent cell and never starts before the clock', () => {
    const { fake, ctx } = recordingContext(48000, 3);
    const step = tab26EmptyStep(1);
    tab27PlayNote(ctx, [step], 0, 0, 3, 1, 0.1);
    expect(fake.of('source')).toHaveLength(0);
    step.notes[0] = 0;
    tab27PlayNote(ctx, [step], 0, 0, 1, 1, 0.1);
    expect(fake.of('source')[0].started).toBeCloseTo(3.003);
  });
});
