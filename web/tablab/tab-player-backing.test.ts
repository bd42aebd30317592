import { describe, expect, it } from 'vitest';
import { tab26EmptyStep } from '../theory/tab-model';
import { tab29BackingEvents, tab30SoloActivity } from './tab-player-plan';

const C = { root: 0, quality: 'maj', beats: 2 };
const REST = { rest: true, beats: 2 };
const ALL = { guitar: true, bass: true, drums: true };
const folk = { style: 'folk' as const, drumsDuringRests: false };
const at = (events: ReturnType<typeof tab29BackingEvents>, kind: string) =>
  events.filter((e) => e.kind === kind).map((e) => (e.mark ? e.beat + e.mark : e.beat));

describe('accompaniment of a pass', () => {
  it('strikes down and plays bass at the start of each of two equal entries', () => {
    const events = tab29BackingEvents([C, C], folk, ALL, 0, 4, 1, 0, () => 0);
    expect(at(events, 'guitar')).toEqual(['0D', '1D', '1.5U', '2D', '2.5U', '3D', '3.5U']);
    expect(at(events, 'bass')).toEqual([0, 2]);
    expect(at(events, 'kick')).toEqual([0, 2]);
    expect(at(events, 'snare')).toEqual([1, 3]);
  });

  it('repeats the chord list from the pass offset, rounded up to an eighth, on the riff grid', () => {
    const events = tab29BackingEvents([C, REST], { ...folk, drumsDuringRests: true }, { guitar: false, bass: true, drums: true }, 1.25, 5, 1, 0, () => 0);
    expect(at(events, 'bass')).toEqual([4]);
    expect(at(events, 'hat')).toEqual([2, 3, 4, 5, 6]);
  });

  it('plays only drums in rests when asked, hats on every eighth in reggae', () => {
    const events = tab29BackingEvents([REST], { style: 'reggae', drumsDuringRests: true }, ALL, 0, 1, 1, 0, () => 0);
    expect(events.map((e) => e.kind + e.beat)).toEqual(['kick0', 'hat0', 'hat0.5']);
    expect(tab29BackingEvents([REST], folk, ALL, 0, 4, 1, 0, () => 0)).toEqual([]);
  });

  it('lowers the rhythm guitar while the solo plays, never the bass or drums', () => {
    const events = tab29BackingEvents([C], folk, ALL, 0, 1, 0.5, 0.4, () => 1);
    const level = (kind: string) => events.find((e) => e.kind === kind)!.level;
    expect(level('guitar')).toBeCloseTo(0.39 * 0.5 * 1.08 * 0.6);
    expect(level('bass')).toBeCloseTo(0.72 * 0.5);
    expect(level('hat')).toBeCloseTo(0.44 * 0.5);
  });

  it('reads an unknown style as folk', () => {
    const odd = tab29BackingEvents([C], { style: 'polka' as never, drumsDuringRests: false }, ALL, 0, 2, 1, 0, () => 0);
    expect(odd).toEqual(tab29BackingEvents([C], folk, ALL, 0, 2, 1, 0, () => 0));
  });
});

describe('solo activity', () => {
  const played = tab26EmptyStep(1);
  played.notes[0] = 5;
  const steps = [played, tab26EmptyStep(1)];
  it.each([[0, 1], [0.7, 0.5], [1.2, 0], [2.3, 1]])('at beat %s is %s', (beat, activity) => {
    expect(tab30SoloActivity(steps, beat)).toBe(activity);
  });
});
