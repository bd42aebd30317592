import { describe, expect, it } from 'vitest';
import { tab28ParseChords } from './solo-chords';
import { tab29ChooseChords } from './tab-backing-chords';
import { tab30CleanSettings } from './solo-expression';
import { tab30MixHint, tab30PresetPrefs } from './tab-mix';
import { tab29CleanPrefs } from './tab-player-prefs';

describe('mix presets', () => {
  const mine = { ...tab29CleanPrefs(null), backing: true, source: 'composer' as const, drums: false, solo: 20, level: 5 };

  it.each([
    ['balance', { solo: 82, level: 57, guitar: true, bass: true, drums: true }],
    ['lead', { solo: 94, level: 44, guitar: true, bass: true, drums: true }],
    ['ballad', { solo: 85, level: 46, guitar: true, bass: true, drums: false }],
    ['rock', { solo: 93, level: 64, guitar: true, bass: true, drums: true }],
  ] as const)('%s sets the levels and parts, keeping the accompaniment switch and its chord source', (preset, expected) => {
    expect(tab30PresetPrefs(mine, preset)).toEqual({ ...expected, backing: true, source: 'composer' });
  });

  it('keeps the chosen preset across a reload and falls back to the balanced one', () => {
    expect(tab30CleanSettings({ preset: 'ballad' }).preset).toBe('ballad');
    expect(tab30CleanSettings({ preset: 'toString' }).preset).toBe('balance');
  });

  it('tells whether the chords yield to the solo', () => {
    expect(tab30MixHint(0)).toBe('Aucune réduction automatique de l’accompagnement.');
    expect(tab30MixHint(5)).toMatch(/^Le volume des accords baisse/);
  });
});

describe('accompaniment chords', () => {
  const composer = [{ root: 2, quality: 'maj', beats: 2 }];
  const generated = tab28ParseChords('Mi – La')!;

  it.each([
    ['the composer progression when followed', { composer, generated, typed: 'Do' }, composer],
    ['the last generated solo chords otherwise', { composer: null, generated, typed: 'Do' }, generated],
    ['the typed list before any solo, four beats each', { composer: null, generated: null, typed: 'Do | Sol' },
      [{ root: 0, quality: 'maj', beats: 4 }, { root: 7, quality: 'maj', beats: 4 }]],
    ['nothing when the typed list is unreadable', { composer: null, generated: null, typed: 'Xyz' }, []],
  ])('%s', (_, sources, expected) => {
    expect(tab29ChooseChords(sources)).toEqual(expected);
  });
});
