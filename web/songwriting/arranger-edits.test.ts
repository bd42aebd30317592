import { beforeAll, describe, expect, it } from 'vitest';
import { emptySongSections } from '../theory/song-model';
import { setNotation } from '../theory/notation';
import { loadShippedConfig } from '../theory/config-fixture';
import type { TimedEntry } from '../theory/timed';
import { arr32ChordsText, arr32ParseChords, arr32RetypeChords } from './arranger-chord-field';
import { arr32ApplyImport, arr32FromProgression, arr32FromSong, arr32FromSongwriter } from './arranger-imports';
import { arr32Clean, arr32Demo } from './arranger-model';
import {
  arr32AddSection, arr32DuplicateSection, arr32MoveSection, arr32RemoveSection, arr32StarterChords,
} from './arranger-timeline';
import { swClean } from './songwriter-record';

beforeAll(loadShippedConfig);

const Am = { root: 9, quality: 'min', beats: 4 };
const F = { root: 5, quality: 'maj', beats: 4 };
const G = { root: 7, quality: 'maj', beats: 4 };

describe('chord field', () => {
  it.each([
    ['Lam – Fa – Silence – Sol', [Am, F, { rest: true, beats: 4 }, G]],
    ['Am, F; rest | G', [Am, F, { rest: true, beats: 4 }, G]],
    ['Lam · Am — 𝄽\nla m - PAUSE', [Am, { rest: true, beats: 4 }, Am, { rest: true, beats: 4 }]],
  ])('reads %j', (text, expected) => {
    expect(arr32ParseChords(text)).toEqual(expected);
  });

  it.each([['an unknown name', 'Lam – Zorg'], ['nothing', ' – '], ['25 chords', Array(25).fill('Am').join(', ')]])('refuses %s', (_, text) => {
    expect(arr32ParseChords(text)).toBeNull();
  });

  it('reads back what it shows in every notation', () => {
    const chords: TimedEntry[] = [Am, { root: 10, quality: 'm7b5', beats: 2 }, { rest: true, beats: 4 }, { root: 1, quality: '7', beats: 4 }];
    for (const notation of ['fr', 'en', 'both'] as const) {
      setNotation(notation);
      expect(arr32ParseChords(arr32ChordsText(chords)), notation).toEqual(chords.map((c) => ({ ...c, beats: 4 })));
    }
  });

  it('keeps the length that stood at each place, 4 beyond the old list and for a typed rest', () => {
    const old = [{ ...Am, beats: 2 }, { rest: true as const, beats: 8 }];
    const typed = arr32ParseChords('Fa – Silence – Sol')!;
    expect(arr32RetypeChords(old, typed)).toEqual([{ ...F, beats: 2 }, { rest: true, beats: 4 }, G]);
  });
});

describe('timeline edits', () => {
  it('adds, duplicates and refuses both at 24 sections', () => {
    const project = arr32Demo();
    expect(arr32AddSection(project, [Am])).toBe(3);
    expect(project.sections[3]).toMatchObject({ type: 'couplet', name: 'Couplet', chords: [Am], repeats: 1, energy: 90 });
    expect(arr32DuplicateSection(project, 0)).toBe(1);
    expect(project.sections[1]).toEqual(project.sections[0]);
    expect(project.sections[1]).not.toBe(project.sections[0]);
    project.sections[1].chords.push(G);
    expect(project.sections[0].chords).toHaveLength(2);
    while (project.sections.length < 24) arr32AddSection(project, [Am]);
    expect(arr32AddSection(project, [Am])).toBeNull();
    expect(arr32DuplicateSection(project, 0)).toBeNull();
    expect(project.sections).toHaveLength(24);
  });

  it('moves a section and never past either end', () => {
    const project = arr32Demo();
    expect(arr32MoveSection(project, 0, 1)).toBe(1);
    expect(project.sections.map((s) => s.type)).toEqual(['couplet', 'intro', 'refrain']);
    expect(arr32MoveSection(project, 0, -1)).toBe(0);
    expect(arr32MoveSection(project, 2, 1)).toBe(2);
  });

  it('keeps the selection inside the timeline after a removal', () => {
    const project = arr32Demo();
    expect(arr32RemoveSection(project, 2, 2)).toBe(1);
    expect(arr32RemoveSection(project, 0, 0)).toBe(0);
    expect(arr32RemoveSection(project, 0, 0)).toBe(0);
    expect(project.sections).toEqual([]);
  });

  it('starts a new section on the progression, or on the key note', () => {
    expect(arr32StarterChords([F], 0, 'major')).toEqual([F]);
    expect(arr32StarterChords([], 2, 'major')).toEqual([{ root: 2, quality: 'maj', beats: 4 }]);
    expect(arr32StarterChords([], 9, 'harmonic')).toEqual([Am]);
  });
});

describe('imports', () => {
  it('imports the progression as one verse, at the composer tempo, keeping the volumes', () => {
    const current = arr32Clean({ lead: 40, back: 20, sections: [] });
    const project = arr32ApplyImport(current, arr32FromProgression([Am, F], '  '), 0);
    expect(project).toEqual(arr32Clean({ title: 'Ma progression', bpm: 90, lead: 40, back: 20, sections: [{ type: 'couplet', chords: [Am, F] }] }));
    expect(arr32ApplyImport(current, arr32FromProgression([Am], ' Hit '), 230).bpm).toBe(200);
    expect(arr32FromProgression([], 'x').sections).toEqual([]);
  });

  it('imports the song plan in order, a second verse left empty playing the first', () => {
    const sections = { ...emptySongSections(), couplet: [Am], refrain: [F, G] };
    const imported = arr32FromSong(sections, ['couplet', 'refrain', 'couplet2', 'pont', 'refrain'], '');
    expect(imported.title).toBe('Ma chanson');
    expect(imported.sections.map((s) => [s.type, s.name, s.chords.length])).toEqual([
      ['couplet', 'Couplet 1', 1], ['refrain', 'Refrain', 2], ['couplet', 'Couplet 2', 1], ['refrain', 'Refrain', 2],
    ]);
    expect(arr32FromSong(emptySongSections(), ['couplet', 'pont'], 'x').sections).toEqual([]);
  });

  it('imports the songwriter sections that have chords, repeats within 1 to 4', () => {
    const song = swClean({ title: 'Ballade', sections: [
      { type: 'intro', chords: [Am], repeat: 8 },
      { type: 'couplet', chords: [] },
      { type: 'refrain', title: 'Grand refrain', chords: [F, G], repeat: 2 },
    ] });
    const imported = arr32FromSongwriter(song);
    expect(imported.title).toBe('Ballade');
    expect(imported.sections.map((s) => [s.type, s.name, s.repeats])).toEqual([['intro', 'Introduction', 4], ['refrain', 'Grand refrain', 2]]);
  });
});
