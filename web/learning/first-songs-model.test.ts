import { describe, expect, it } from 'vitest';
import { K499_SONGS } from './first-songs-data';
import { cleanSongsRecord, composerEntries, readTempoField, shapeMidi, soundingTonic, strumPlan } from './first-songs-model';
import { K499_CHORDS } from './first-songs-data';

const [open, capo1] = K499_SONGS as [typeof K499_SONGS[0], typeof K499_SONGS[0]];

describe('first-songs record', () => {
  it.each([
    ['nothing stored', null, { selected: 'first_song_open', tempo: 70, tempos: { first_song_open: 70, first_song_capo1: 63 }, loop: false, practiced: [] }],
    [
      'unknown song, tempo out of range, repeated and unknown marks',
      { selected: 'nope', tempos: { first_song_open: 30 }, practiced: ['first_song_open', 'first_song_open', 'x'], loop: 'yes' },
      { selected: 'first_song_open', tempo: 70, tempos: { first_song_open: 70, first_song_capo1: 63 }, loop: false, practiced: ['first_song_open'] },
    ],
    [
      'older record: top-level tempo belongs to the first song',
      { selected: 'first_song_capo1', tempo: 88, tempos: { first_song_capo1: 100.5 }, loop: true },
      { selected: 'first_song_capo1', tempo: 63, tempos: { first_song_open: 88, first_song_capo1: 63 }, loop: true, practiced: [] },
    ],
    [
      'tempos take precedence over the old field; both marks kept',
      { selected: 'first_song_capo1', tempo: 88, tempos: { first_song_open: 120, first_song_capo1: 150 }, practiced: ['first_song_capo1', 'first_song_open'] },
      { selected: 'first_song_capo1', tempo: 150, tempos: { first_song_open: 120, first_song_capo1: 150 }, loop: false, practiced: ['first_song_open', 'first_song_capo1'] },
    ],
  ])('%s', (_, raw, expected) => {
    expect(cleanSongsRecord(raw)).toEqual(expected);
  });
});

describe('tempo field', () => {
  it.each([
    ['', open, 70], ['', capo1, 63], ['abc', capo1, 63], ['  ', capo1, 63],
    ['99.6', open, 100], ['10', capo1, 45], ['400', open, 150], ['80', capo1, 80],
  ] as const)('%j for %s reads %i', (text, song, tempo) => {
    expect(readTempoField(text, song)).toBe(tempo);
  });
});

describe('strum plan', () => {
  it('strums every second beat in 4/4 and ends after sixteen beats', () => {
    const plan = strumPlan(open, 70);
    expect(plan.strums.map((s) => s.ms)).toEqual([0, 1714, 3429, 5143, 6857, 8571, 10286, 12000]);
    expect(plan.strums.filter((s) => s.first).map((s) => s.step)).toEqual([0, 1, 2, 3, 4, 5]);
    expect(plan.endMs).toBe(13714);
  });

  it('strums every pulse in 12/8', () => {
    const plan = strumPlan(capo1, 63);
    expect(plan.strums).toHaveLength(16);
    expect(plan.strums[1]!.ms).toBe(952);
    expect(plan.strums.filter((s) => s.first).map((s) => s.ms)).toEqual([0, 3810, 7619, 11429]);
  });
});

describe('sounding pitch', () => {
  it('sends the capo song to the composer in A flat with its real chords', () => {
    expect(soundingTonic(capo1)).toBe(8);
    expect(composerEntries(capo1)).toEqual([
      { root: 8, quality: 'maj', beats: 4 },
      { root: 5, quality: 'm7', beats: 4 },
      { root: 1, quality: 'add9', beats: 4 },
      { root: 3, quality: 'maj', beats: 4 },
    ]);
  });

  it('raises the sounding strings by the capo and skips muted ones', () => {
    expect(shapeMidi(K499_CHORDS.D.frets, 0)).toEqual([50, 57, 62, 66]);
    expect(shapeMidi(K499_CHORDS.C.frets, 1)).toEqual([49, 53, 56, 61, 65]);
  });
});
