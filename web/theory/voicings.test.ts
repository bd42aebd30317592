import { beforeEach, describe, expect, it } from 'vitest';
import { setCapo } from './capo';
import { chordNotes, qualityOrder } from './chords';
import { loadShippedConfig } from './config-fixture';
import { shapeSoundNotes, shapeText, validShape, voicingOptions } from './voicings';

loadShippedConfig();
const x = null;

describe('voicingOptions', () => {
  beforeEach(() => setCapo(0));

  it.each<[number, number, string, [string, string][]]>([
    [0, 0, 'maj', [['x-3-2-0-1-0', 'Ouverte'], ['x-3-5-5-5-3', 'Forme de La · barré'], ['8-10-10-9-8-8', 'Forme de Mi · barré']]],
    [0, 11, 'maj', [['x-2-4-4-4-x', 'B majeur · sans barré'], ['x-2-4-4-4-2', 'Forme de La · barré'], ['7-9-9-8-7-7', 'Forme de Mi · barré']]],
    // The E-form of Mi mineur is the open shape again: the first label offered wins.
    [0, 4, 'min', [['0-2-2-0-0-0', 'Ouverte'], ['x-7-9-9-8-7', 'Forme de La · barré']]],
    [0, 2, 'sus2', [['x-x-0-2-3-0', 'Ouverte · Ré sus2'], ['x-5-7-7-5-5', 'Forme de La · barré'], ['10-12-14-14-10-10', 'Forme de Mi · barré']]],
    [0, 4, '7', [['0-2-0-1-0-0', 'Forme de Mi ouverte'], ['x-7-9-7-9-7', 'Forme de La · barré']]],
    // With a capo the chord keeps its sounding root; only the shape moves.
    [2, 11, 'maj', [['x-0-2-2-2-0', 'Ouverte'], ['5-7-7-6-5-5', 'Forme de Mi · barré']]],
    [5, 0, 'maj', [['3-2-0-0-0-3', 'Ouverte'], ['3-5-5-4-3-3', 'Forme de Mi · barré'], ['x-10-12-12-12-10', 'Forme de La · barré']]],
  ])('capo %i, root %i %s', (capo, root, quality, expected) => {
    setCapo(capo);
    expect(voicingOptions({ root, quality }).map((p) => [shapeText(p.shape), p.label])).toEqual(expected);
  });

  it('describes a position by its fret range', () => {
    const [open, barre] = voicingOptions({ root: 0, quality: 'maj' });
    expect([open.lowest, open.highest, open.span, open.open]).toEqual([1, 3, 2, true]);
    expect([barre.lowest, barre.highest, barre.span, barre.open]).toEqual([3, 5, 2, false]);
  });

  it('gives nothing for a rest-like or unknown chord', () => {
    expect(voicingOptions({ root: 0, quality: 'nope' })).toEqual([]);
    expect(voicingOptions({ root: 0, quality: '__proto__' })).toEqual([]);
  });

  it('hands out the same frozen list on every call', () => {
    const first = voicingOptions({ root: 7, quality: 'maj' });
    expect(voicingOptions({ root: 7, quality: 'maj' })).toBe(first);
    expect(() => (first[0].shape as (number | null)[]).push(1)).toThrow();
  });
});

describe('validShape', () => {
  beforeEach(() => setCapo(0));
  it.each<[string, (number | null)[], boolean]>([
    ['six nulls', [x, x, x, x, x, x], false],
    ['five entries', [x, 3, 2, 0, 1], false],
    ['an extra ninth on a triad', [x, 3, 2, 0, 3, 0], false],
    ['a missing fifth on a seventh', [x, 3, 2, 3, 1, x], false],
    ['doubled tones', [x, 3, 2, 0, 1, 0], true],
    ['a negative fret', [x, 3, 2, 0, 1, -12], false],
  ])('Do majeur with %s', (_, shape, valid) => expect(validShape({ root: 0, quality: 'maj' }, shape)).toBe(valid));

  it('hears a shape above the capo', () => {
    setCapo(5);
    expect(shapeSoundNotes([3, 2, 0, 0, 0, 3])).toEqual([0, 4, 7]);
  });
});

describe('every chord at every capo', () => {
  it('has 2 to 4 distinct positions that sound exactly its notes within 15 frets above the capo', () => {
    for (let capo = 0; capo <= 12; capo++) {
      setCapo(capo);
      for (let root = 0; root < 12; root++) {
        for (const quality of qualityOrder()) {
          const chord = { root, quality };
          const where = `${root}:${quality}:${capo}`;
          const positions = voicingOptions(chord);
          expect(positions.length, where).toBeGreaterThanOrEqual(2);
          expect(positions.length, where).toBeLessThanOrEqual(4);
          expect(new Set(positions.map((p) => shapeText(p.shape))).size, where).toBe(positions.length);
          for (const { shape } of positions) {
            expect(shapeSoundNotes(shape), where).toEqual(chordNotes(chord));
            expect(shape.every((f) => f === null || (Number.isInteger(f) && f >= 0 && f <= 15)), where).toBe(true);
          }
        }
      }
    }
  });
});
