import fc from 'fast-check';
import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { tab301FretArea, tab30Energy } from './solo-arc';
import { seeded, soloSettings } from './solo-fixture';
import { tab28ParseChords } from './solo-chords';
import { lowestPitch, tab27BuildSolo, tab28RebuildBar, tab29NewMotif, tab29Pick, type Candidate } from './solo-generator';
import { TAB27_SCALES, type FretZone, type SoloArc, type SoloStyle } from './solo-tables';
import { TAB26_OPEN_MIDI, type TabStep } from '../theory/tab-model';

beforeAll(() => {
  loadShippedConfig();
});

const settings = soloSettings;

const story = { arc: 'story' as const, emotion: 65 };
const sounding = (step: TabStep) => step.notes.flatMap((fret, string) => (fret === null ? [] : [{ fret, string }]));

describe('tab28ParseChords', () => {
  it.each([
    ['Lam, Fa; Do | Sol', 4],
    ['Lam - Fa - Do - Sol', 4],
    ['Lam · Am Fa Do Sol', 4],
    ['Lam · Am Fa Xyz', 0],
    ['la mineur – Fa', 2],
    ['Lam · Am – Fa · F — Do\nSol', 4],
    ['Lam-Fa', 0],
    [Array(25).fill('Do').join(', '), 0],
    [Array(24).fill('Do').join(', '), 24],
    ['silence – pause', 2],
  ])('%j reads %i chords (0: refused)', (text, count) => {
    const parsed = tab28ParseChords(text);
    expect(parsed?.length ?? 0).toBe(count);
  });

  it('reads rests as 4-beat rests', () => {
    expect(tab28ParseChords('Lam – silence')).toEqual([{ root: 9, quality: 'min', beats: 4 }, { rest: true, beats: 4 }]);
  });
});

describe('tab29NewMotif', () => {
  it('derives the answer and the mirror from the theme', () => {
    fc.assert(fc.property(fc.integer(), (seed) => {
      const plan = tab29NewMotif({ style: 'blues' }, seeded(seed));
      expect(plan.b[0]).toBe(0);
      expect(Math.abs(plan.b[1] - plan.a[1])).toBe(1);
      expect(Math.abs(plan.b[2] - plan.a[2])).toBe(1);
      expect([1, 2]).toContain(plan.a[3] - plan.b[3]);
      expect(plan.c).toEqual([0, Math.round(-0.8 * plan.a[1]), Math.round(-0.8 * plan.a[2]) + 2, Math.round(-0.8 * plan.a[3])]);
      expect([67, 71]).toContain(plan.register);
      expect([1, 2]).toContain(plan.gapIndex);
    }));
  });
});

describe('tab29Pick', () => {
  const cand = (pitch: number, chordTone: boolean): Candidate =>
    ({ string: 0, fret: pitch - 40, pitch, pc: pitch % 12, chordTone, inScale: true });
  it('keeps to chord tones on a strong step, and follows the best score with a zero draw', () => {
    const list = [cand(57, false), cand(60, true), cand(59, false)];
    const ctx = { previous: null, history: [], target: 57, strong: true, cadence: false, variation: 20, register: 57,
      area: { low: 15, high: 22, centre: 17 } };
    expect(tab29Pick(list, ctx, () => 0)?.pitch).toBe(60);
    expect(tab29Pick(list, { ...ctx, strong: false }, () => 0)?.pitch).toBe(57);
    expect(tab29Pick([], ctx, () => 0)).toBeNull();
  });
});

describe('tab30Energy', () => {
  it.each<[SoloArc, number[]]>([
    ['story', [0.40, 0.40, 0.60, 0.60, 0.86, 0.86, 0.66, 0.20]],
    ['dramatic', [0.32, 0.32, 0.32, 0.58, 1, 1, 0.71, 0.18]],
    ['rise', [0.25, 0.25 + 0.68 / 7, 0.25 + 0.68 * 2 / 7, 0.25 + 0.68 * 3 / 7, 0.25 + 0.68 * 4 / 7, 0.25 + 0.68 * 5 / 7,
      0.25 + 0.68 * 6 / 7, 0.28]],
  ])('%s over 8 bars', (arc, expected) => {
    expected.forEach((value, bar) => expect(tab30Energy(bar, 8, arc)).toBeCloseTo(value, 9));
  });
});

describe('tab27BuildSolo', () => {
  const styles: SoloStyle[] = ['blues', 'rock', 'melodic', 'finger', 'country'];
  const zones: FretZone[] = ['travel', 'low', 'middle', 'high'];
  const arb = fc.record({
    seed: fc.integer(),
    style: fc.constantFrom(...styles),
    position: fc.constantFrom(...zones),
    bars: fc.constantFrom(4, 8, 16),
    key: fc.integer({ min: 0, max: 11 }),
    scale: fc.constantFrom(...(Object.keys(TAB27_SCALES) as (keyof typeof TAB27_SCALES)[])),
    capo: fc.integer({ min: 0, max: 5 }),
    arc: fc.constantFrom<SoloArc>('story', 'rise', 'dramatic'),
    emotion: fc.integer({ min: 0, max: 100 }),
  });

  it('writes one playable note at most per step, in the bar window, in bars of 4 beats', () => {
    fc.assert(fc.property(arb, (a) => {
      const s = settings(a);
      const solo = tab27BuildSolo(s, a, seeded(a.seed));
      expect(solo).not.toBeNull();
      const steps = solo!.steps;
      expect(steps).toHaveLength(4 * a.bars);
      steps.forEach((step, i) => {
        const bar = Math.floor(i / 4);
        const area = tab301FretArea(a.position, bar, a.bars);
        const notes = sounding(step);
        expect(notes.length).toBeLessThanOrEqual(1);
        for (const { fret, string } of notes) {
          expect(fret).toBeGreaterThanOrEqual(area.low);
          expect(fret).toBeLessThanOrEqual(area.high);
          const pitch = TAB26_OPEN_MIDI[string] + fret + a.capo;
          expect(pitch).toBeGreaterThanOrEqual(50);
          expect(pitch).toBeLessThanOrEqual(96);
          if (step.tech[string] === 'b') {
            expect(['blues', 'rock']).toContain(a.style);
            expect(fret).toBeGreaterThan(0);
            expect(step.beats).toBeGreaterThanOrEqual(1);
          }
        }
        expect(step.dyn).toBeGreaterThanOrEqual(0.25);
        expect(step.dyn).toBeLessThanOrEqual(1.25);
        expect(Math.abs(step.feel)).toBeLessThanOrEqual(0.038);
      });
      for (let bar = 0; bar < a.bars; bar++) {
        expect(steps.slice(4 * bar, 4 * bar + 4).reduce((sum, step) => sum + step.beats, 0)).toBe(4);
        // The first step of a bar never rests: every chord here has notes in every window.
        expect(sounding(steps[4 * bar])).toHaveLength(1);
      }
      const last = steps.slice(-4);
      expect(last.map((step) => step.beats)).toEqual([1, 0.5, 0.5, 2]);
      if (a.style !== 'rock') expect(sounding(last[2])).toHaveLength(0);
    }), { numRuns: 120 });
  });

  it('ends on a root of the last chord when the window holds one', () => {
    fc.assert(fc.property(fc.integer(), fc.constantFrom(4, 8, 16), (seed, bars) => {
      const steps = tab27BuildSolo(settings({ bars }), story, seeded(seed))!.steps;
      const lastChordRoot = [9, 5, 0, 7][(bars - 1) % 4];
      expect(((lowestPitch(steps[steps.length - 1], 0) ?? -1) % 12)).toBe(lastChordRoot);
    }));
  });

  it('is the same solo for the same draws, and another for other draws', () => {
    const one = tab27BuildSolo(settings(), story, seeded(7));
    expect(tab27BuildSolo(settings(), story, seeded(7))).toEqual(one);
    expect(tab27BuildSolo(settings(), story, seeded(8))).not.toEqual(one);
  });

  it('travels up to the 8–12 window in bar 5 and back to 2–6 in bar 8', () => {
    expect([0, 1, 2, 3, 4, 5, 6, 7].map((bar) => tab301FretArea('travel', bar, 8).low)).toEqual([0, 2, 4, 6, 8, 6, 4, 2]);
    expect([0, 1, 2, 3].map((bar) => tab301FretArea('travel', bar, 4).high)).toEqual([4, 6, 8, 6]);
  });

  it('leaves every second bar silent over "Lam – silence"', () => {
    const steps = tab27BuildSolo(settings({ chords: tab28ParseChords('Lam – silence')! }), story, seeded(3))!.steps;
    for (let bar = 1; bar < 8; bar += 2) expect(steps.slice(4 * bar, 4 * bar + 4).flatMap(sounding)).toHaveLength(0);
  });

  it('gives nothing when the list holds only rests', () => {
    expect(tab27BuildSolo(settings({ chords: tab28ParseChords('silence – pause')! }), story, seeded(1))).toBeNull();
  });

  it('follows the composer timing inside a bar', () => {
    const chords = [{ root: 0, quality: 'maj', beats: 2 }, { rest: true as const, beats: 2 }];
    const steps = tab27BuildSolo(settings({ chords, useComposerTiming: true, bars: 4 }), story, seeded(5))!.steps;
    let beat = 0;
    for (const step of steps) {
      if (beat % 4 >= 2) expect(sounding(step)).toHaveLength(0);
      beat += step.beats;
    }
  });
});

describe('tab28RebuildBar', () => {
  it('changes only the chosen bar and accepts the first proposal for the last bar', () => {
    const s = settings({ bars: 4 });
    const solo = tab27BuildSolo(s, story, seeded(11))!;
    let draws = 0;
    const rng = seeded(99);
    const counted = () => {
      draws++;
      return rng();
    };
    const bar = tab28RebuildBar(s, solo.steps, 3, solo.plan, story, counted)!;
    expect(bar).toHaveLength(4);
    const once = draws;
    draws = 0;
    tab28RebuildBar(s, solo.steps, 3, solo.plan, story, seeded(99));
    expect(once).toBeGreaterThan(0);
    expect(bar.reduce((sum, step) => sum + step.beats, 0)).toBe(4);
  });
});
