import { beforeAll, describe, expect, it } from 'vitest';
import { emptySongSections, type SongKey } from '../theory/song-model';
import { loadShippedConfig } from '../theory/config-fixture';
import type { Chord } from '../theory/chords';
import { swChordFromLabel } from './songwriter-labels';
import { swClean, swCreate, type SwSong } from './songwriter-record';
import {
  swAddExample, swDuplicate, swFromComposerSong, swImportComposer, swMove, swSheetChords, swSongQueue,
} from './songwriter-sections';
import { swTagTexts } from './songwriter-tags';

beforeAll(loadShippedConfig);

const song = (count: number, fields: Record<string, unknown> = {}): SwSong =>
  swClean({ title: 'Essai', sections: Array.from({ length: count }, () => fields) });
const c = (root: number, quality = 'maj', beats = 4) => ({ root, quality, beats });
const triads: Chord[] = [c(0), c(2, 'min'), c(4, 'min'), c(5), c(7), c(9, 'min'), c(11, 'dim')];
const name = (chord: Chord) => ['Do', 'Rém', 'Mim', 'Fa', 'Sol', 'Lam', 'Sidim'][triads.indexOf(chord)];

describe('section moves and copies', () => {
  it('moves within the song and does nothing at either end', () => {
    const s = swClean({ sections: [{ title: 'a' }, { title: 'b' }] });
    expect(swMove(s, 0, -1)).toBe(false);
    expect(swMove(s, 1, 1)).toBe(false);
    expect(swMove(s, 0, 1)).toBe(true);
    expect(s.sections.map((x) => x.title)).toEqual(['b', 'a']);
  });

  it('inserts a copy with a new id right after its source, refused at 32 sections', () => {
    const s = swClean({ sections: [{ title: 'a', lyrics: 'x', repeat: 3, chords: [c(0)] }, { title: 'b' }] });
    expect(swDuplicate(s, 0)).toBe(true);
    expect(s.sections.map((x) => x.title)).toEqual(['a', 'a', 'b']);
    expect(s.sections[1]).toEqual({ ...s.sections[0], id: s.sections[1].id });
    expect(s.sections[1].id).not.toBe(s.sections[0].id);
    expect(swDuplicate(song(32), 0)).toBe(false);
  });
});

describe('swAddExample', () => {
  it('replaces a lone untouched section and names an untitled song', () => {
    const s: SwSong = { title: 'Ma nouvelle chanson', author: '', sections: [swCreate()] };
    expect(swAddExample(s, triads, name)).toBe(true);
    expect(s.title).toBe('Sur mon chemin');
    expect(s.sections.map((x) => x.type)).toEqual(['couplet', 'refrain', 'couplet']);
    expect(s.sections[0].chords).toEqual([c(0), c(9, 'min'), c(5), c(7)]);
    expect(s.sections[1].lyrics).toBe('[Fa]Et je continue [Sol]d’avancer\n[Do]Sans jamais m’[Lam]arrêter');
  });

  it.each([
    ['keeps a section with lyrics', song(1, { lyrics: 'la' }), true, 4],
    ['is refused at 29 sections', song(29), false, 29],
    ['fits at 28 sections', song(28), true, 31],
  ])('%s', (_, s, added, count) => {
    expect(swAddExample(s, triads, name)).toBe(added);
    expect(s.sections).toHaveLength(count);
    expect(s.title).toBe('Essai');
  });
});

describe('the composer song', () => {
  const sections = { ...emptySongSections(), couplet: [c(0), c(7)], refrain: [c(5)], pont: [] };
  const plan: SongKey[] = ['couplet', 'refrain', 'couplet2', 'pont'];

  it('imports each passage with chords, verse 2 borrowing verse 1, while there is room', () => {
    const s = song(1);
    expect(swImportComposer(s, sections, plan)).toBe(3);
    expect(s.sections.slice(1).map((x) => [x.type, x.title, x.chords.length])).toEqual([
      ['couplet', 'Couplet 1', 2], ['refrain', 'Refrain', 1], ['couplet', 'Couplet 2', 2],
    ]);
    const full = song(31);
    expect(swImportComposer(full, sections, plan)).toBe(1);
    expect(swImportComposer(song(0), emptySongSections(), plan)).toBe(0);
  });

  it('rebuilds an older project from raw sections, or one empty verse', () => {
    const raw = { couplet: [{ root: 40, quality: 'maj' }, c(2, 'min')], refrain: 'x' };
    expect(swFromComposerSong(raw, plan, 'Vieille')).toMatchObject({
      title: 'Vieille', author: '',
      sections: [{ type: 'couplet', title: 'Couplet 1', chords: [c(2, 'min')] }, { title: 'Couplet 2' }],
    });
    const empty = swFromComposerSong({}, plan, 7);
    expect(empty.title).toBe('Ma nouvelle chanson');
    expect(empty.sections).toMatchObject([{ type: 'couplet', title: '', chords: [] }]);
  });
});

describe('swSongQueue', () => {
  it('unrolls repeats in order with the section type on each entry', () => {
    const s = swClean({ sections: [{ type: 'intro', repeat: 2, chords: [c(0, 'maj', 2)] }, { type: 'pont', chords: [{ rest: true }] }] });
    expect(swSongQueue(s)).toEqual([
      { section: 'intro', chord: c(0, 'maj', 2), beats: 2 },
      { section: 'intro', chord: c(0, 'maj', 2), beats: 2 },
      { section: 'pont', chord: { rest: true, beats: 4 }, beats: 4 },
    ]);
  });

  it('stops at 2048 entries', () => {
    const grid = Array.from({ length: 24 }, () => c(0));
    expect(swSongQueue(song(16, { repeat: 8, chords: grid }))).toHaveLength(2048);
  });
});

describe('swSheetChords', () => {
  it('lists distinct chords of grids then recognised tags, rests and unknown tags skipped', () => {
    const s = swClean({ sections: [
      { chords: [c(9, 'min'), { rest: true }], lyrics: '[Am]un [G]deux [Hx]trois [Silence]' },
      { chords: [c(7)], lyrics: '[Do]quatre' },
    ] });
    expect(swSheetChords(s, swTagTexts, swChordFromLabel)).toEqual([
      { root: 9, quality: 'min' }, { root: 7, quality: 'maj' }, { root: 0, quality: 'maj' },
    ]);
  });
});
