import { beforeAll, describe, expect, it } from 'vitest';
import { LESSONS } from '../theory/lessons';
import type { Chord } from '../theory/chords';
import { loadShippedConfig } from '../theory/config-fixture';
import { analysisSummary, distinctChords, labSongChords, lessonPair, practicePath } from './song-analysis';

const G = { root: 7, quality: 'maj' };
const Em = { root: 4, quality: 'min' };
const C = { root: 0, quality: 'maj' };
const Fsharp7b9 = { root: 6, quality: '7b9' };
const Bb9 = { root: 10, quality: '9' };

beforeAll(loadShippedConfig);

describe('labSongChords', () => {
  it.each([
    ['songwriter sections in order, rests and broken entries left out',
      [{ chords: [G, { rest: true, beats: 4 }, Em] }, { chords: [{ root: 12, quality: 'maj' }, { root: 1, quality: 'nope' }, C] }], [Em], [G, Em, C]],
    ['the composer when no section holds a chord', [{ chords: [{ rest: true }] }, { chords: [] }], [C, { rest: true }, G], [C, G]],
    ['nothing at all', [], [], []],
  ] as [string, { chords: unknown[] }[], unknown[], Chord[]][])('%s', (_, sections, composer, expected) => {
    expect(labSongChords(sections, composer)).toEqual(expected);
  });
});

describe('analysis texts', () => {
  it('counts all and distinct chords and joins the first eight of the path', () => {
    const song = [G, Em, G, C, Em, G, C, G, Em, C];
    expect(distinctChords(song)).toEqual([G, Em, C]);
    expect(analysisSummary(song.length, 3)).toEqual(
      '10 accords dans la grille · 3 accords différents. Travail suggéré : 2 min par accord puis 3 min par transition.');
    expect(practicePath(song, (c) => String(c.root))).toEqual(
      'Commence lentement à 60 BPM : 7 → 4 → 7 → 0 → 4 → 7 → 0 → 7. Change sur chaque premier temps, puis accélère progressivement.');
  });
});

describe('lessonPair', () => {
  const index = (chord: Chord) => LESSONS.findIndex((l) => l.root === chord.root && l.quality === chord.quality);
  it.each([
    ['the first two distinct chords', [G, G, Em, C], [G, Em]],
    ['skipping chords without a lesson', [Fsharp7b9, G, Bb9, G, C], [G, C]],
    ['one lesson chord only', [Fsharp7b9, G, G, Bb9], [G]],
  ] as [string, Chord[], Chord[]][])('%s', (_, song, expected) => {
    expect(lessonPair(song, LESSONS)).toEqual(expected.map(index));
  });
});
