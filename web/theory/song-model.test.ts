import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { setMode, setSeventh, setTonic } from './key-state';
import { chordName } from './names';
import { triads } from './scales';
import {
  cleanSongSections, emptySongSections, SONG_DEFAULT_PLAN, songEffectiveChords, songQueue, songRestoreStructure, songTemplate,
  songWithNewVerse, type SongKey,
} from './song-model';
import { C_G_AM_F } from './song-fixture';

loadShippedConfig();

describe('song structure', () => {
  it('plays verse 1 for an empty verse 2, as distinct passages', () => {
    const sections = { ...emptySongSections(), couplet: C_G_AM_F };
    expect(songEffectiveChords(sections, 'couplet2')).toEqual(C_G_AM_F);
    const queue = songQueue(sections, [...SONG_DEFAULT_PLAN]);
    expect(queue.map((item) => [item.section, item.passage, item.within])).toEqual([
      ['couplet', 0, 0], ['couplet', 0, 1], ['couplet', 0, 2], ['couplet', 0, 3],
      ['couplet2', 2, 0], ['couplet2', 2, 1], ['couplet2', 2, 2], ['couplet2', 2, 3],
    ]);
  });

  it('inserts a new verse before the first bridge, and stops at eight verses', () => {
    expect(songWithNewVerse({ verseCount: 2, plan: [...SONG_DEFAULT_PLAN] })?.structure.plan).toEqual(['couplet', 'refrain', 'couplet2', 'couplet3', 'pont']);
    expect(songWithNewVerse({ verseCount: 2, plan: ['refrain'] })?.structure.plan).toEqual(['refrain', 'couplet3']);
    const full = Array<SongKey>(24).fill('refrain');
    expect(songWithNewVerse({ verseCount: 3, plan: full })).toEqual({ structure: { verseCount: 4, plan: full }, added: 'couplet4' });
    expect(songWithNewVerse({ verseCount: 8, plan: [] })).toBeNull();
  });

  it.each([
    ['a plan naming couplet5 without a count', { songPlan: ['couplet5', 'couplet6x', 'pont'] }, 5, ['couplet5', 'pont']],
    ['a count that drops inactive keys', { songVerseCount: 2, songPlan: ['couplet3', 'refrain'] }, 2, ['refrain']],
    ['a count over 8', { songVerseCount: 30 }, 8, SONG_DEFAULT_PLAN],
    ['an empty plan', { songPlan: [] }, 2, []],
    ['a version 13 repeat', { version: 13, songPlan: ['couplet', 'refrain', 'couplet', 'refrain'] }, 2, ['couplet', 'refrain']],
    ['a version 14 repeat', { version: 14, songPlan: ['couplet', 'refrain', 'couplet', 'refrain'] }, 2, ['couplet', 'refrain', 'couplet', 'refrain']],
    ['a plan of 30', { songPlan: Array(30).fill('pont') }, 2, Array(24).fill('pont')],
  ])('restores %s', (_, record, verses, plan) => {
    expect(songRestoreStructure(record, emptySongSections())).toEqual({ verseCount: verses, plan });
  });

  it('counts verses that hold entries when the record names no count', () => {
    const sections = cleanSongSections({ couplet6: [{ rest: true }] });
    expect(songRestoreStructure({}, sections).verseCount).toBe(6);
  });

  it('cleans sections: lists only, valid entries of the first 24, the legacy length as fallback', () => {
    const sections = cleanSongSections({ couplet: [{ root: 0, quality: 'maj' }, { root: 0, quality: 'nope' }, 'x'], refrain: 'x', extra: [] }, 2);
    expect(sections.couplet).toEqual([{ root: 0, quality: 'maj', beats: 2 }]);
    expect(sections.refrain).toEqual([]);
    expect(Object.keys(sections)).toHaveLength(10);
    expect(cleanSongSections({ pont: Array(30).fill({ rest: true }) }).pont).toHaveLength(24);
  });

  it.each([
    [0, 'major', false, 'pont', ['Dm', 'G', 'Em', 'Am']],
    [9, 'harmonic', false, 'couplet', ['Am', 'F', 'Dm', 'E']],
  ] as const)('proposes the template in tonic %i %s', (tonic, mode, seventh, key, names) => {
    setTonic(tonic);
    setMode(mode);
    setSeventh(seventh);
    const degrees = triads();
    expect(songTemplate(mode, key).map((i) => chordName(degrees[i]).split(' · ').pop())).toEqual(names);
  });
});
