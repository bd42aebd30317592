import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { tab28ParseChords } from './solo-chords';
import { seeded, soloSettings } from './solo-fixture';
import { tab27BuildSolo } from './solo-generator';
import { tab31BuildVariants, tab31SelectedSteps, tab31VariantRefusal, tab31WithVariant } from './solo-variants';
import { tab26EmptyStep, type TabStep } from '../theory/tab-model';

beforeAll(() => {
  loadShippedConfig();
});

const story = { arc: 'story' as const, emotion: 65 };
const blank = (count: number) => Array.from({ length: count }, () => tab26EmptyStep(1));

describe('bar selection', () => {
  it.each([
    ['bars 2 to 3 of 16 steps', { first: 1, last: 2 }, 16, null],
    ['a selection past the last whole bar', { first: 1, last: 2 }, 11, 'Sélectionne au moins une mesure complète.'],
    ['an end before the start', { first: 2, last: 1 }, 16, 'Sélectionne au moins une mesure complète.'],
    ['no bar at all (three steps)', { first: 0, last: 0 }, 3, 'Sélectionne au moins une mesure complète.'],
    ['a riff that is not whole bars', { first: 0, last: 1 }, 10,
      'Les variantes nécessitent un solo de 4 colonnes par mesure. Génère un solo depuis Solo Creator.'],
  ])('%s', (_, selection, steps, refusal) => {
    expect(tab31VariantRefusal(selection, steps)).toBe(refusal);
  });
});

describe('variants', () => {
  const settings = soloSettings({ bars: 4 });
  const selection = { first: 1, last: 2 };
  let solo: TabStep[];
  beforeAll(() => {
    solo = tab27BuildSolo(settings, story, seeded(5))!.steps;
  });

  it('writes three different phrases over the selected bars only, the expressive one louder and with vibrato', () => {
    const variants = tab31BuildVariants(settings, solo, selection, story, seeded(9))!;
    expect(variants.map((variant) => variant.length)).toEqual([8, 8, 8]);
    const texts = [tab31SelectedSteps(solo, selection), ...variants].map((steps) => JSON.stringify(steps));
    expect(new Set(texts).size).toBe(4);
    expect(variants[2].every((step) => step.vib && step.dyn <= 1.25)).toBe(true);
    const kept = tab31WithVariant(solo, selection, variants[1]);
    expect(kept.slice(0, 4)).toEqual(solo.slice(0, 4));
    expect(kept.slice(4, 12)).toEqual(variants[1]);
    expect(kept.slice(12)).toEqual(solo.slice(12));
  });

  it('gives up when a selected bar has no playable note, leaving the steps alone', () => {
    const rests = soloSettings({ chords: tab28ParseChords('silence')! });
    const steps = blank(8);
    expect(tab31BuildVariants(rests, steps, { first: 0, last: 1 }, story, seeded(1))).toBeNull();
    expect(steps).toEqual(blank(8));
  });

  it('finds nothing when every attempt rewrites the original', () => {
    // A constant source makes each style write the same bars at every attempt.
    const once = tab31BuildVariants(settings, solo, selection, story, () => 0)!;
    const alreadyMelodic = tab31WithVariant(solo, selection, once[0]);
    expect(tab31BuildVariants(settings, alreadyMelodic, selection, story, () => 0)).toBeNull();
  });
});
