import { beforeAll, describe, expect, it } from 'vitest';
import { C } from '../core/config';
import { loadShippedConfig } from '../theory/config-fixture';
import { moodProgression, labTriads, type LabChord } from './ideas';
import type { LabMode, LabMood } from './lab-tables';

const show = (chords: LabChord[]) => chords.map((c) => `${C.shortSharp[c.root]}${C.suffix[c.quality]} ${c.degree}`).join(' – ');

beforeAll(loadShippedConfig);

describe('labTriads', () => {
  it.each([
    [0, 'major', 'C I – Dm ii – Em iii – F IV – G V – Am vi – Bdim vii°'],
    [9, 'minor', 'Am i – Bdim ii° – C III – Dm iv – Em v – F VI – G VII'],
    [6, 'major', 'F# I – G#m ii – A#m iii – B IV – C# V – D#m vi – Fdim vii°'],
  ] as [number, LabMode, string][])('key %i %s', (key, mode, expected) => {
    expect(show(labTriads(key, mode))).toBe(expected);
  });
});

describe('moodProgression', () => {
  it.each([
    [9, 'minor', 'drive', 'Am i – G VII – F VI – G VII'],
    [0, 'major', 'pop', 'C I – G V – Am vi – F IV'],
    [7, 'major', 'emotive', 'Em vi – C IV – G I – D V'],
    [4, 'minor', 'folk', 'Em i – Am iv – C VI – Em i'],
    [2, 'major', 'turn', 'D I – G IV – A V – D I'],
  ] as [number, LabMode, LabMood, string][])('key %i %s %s', (key, mode, mood, expected) => {
    expect(show(moodProgression(key, mode, mood))).toBe(expected);
  });

  it('gives copies: editing the idea leaves the next one intact', () => {
    const idea = moodProgression(0, 'major', 'folk');
    idea[0].root = 5;
    expect(moodProgression(0, 'major', 'folk')[2].root).toBe(0);
  });
});
