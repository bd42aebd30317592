import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';

const C = loadShippedConfig();
const MODES = ['major', 'minor', 'harmonic'];
const QUALITIES = ['maj', 'min', 'dim', 'aug', 'sus2', 'sus4', '5', '6', 'm6', 'add9', '7', 'maj7', 'm7', 'mMaj7',
  'm7b5', 'dim7', 'aug7', 'augMaj7', '9', 'm9', 'maj9', '7sus4', '7b9'];
// Open strings from the low Mi string.
const TUNING = [4, 9, 2, 7, 11, 4];

const pcsOf = (notes: number[]) => [...new Set(notes.map((n) => ((n % 12) + 12) % 12))].sort((a, b) => a - b);
const sounding = (shape: (number | null)[]) =>
  pcsOf(shape.flatMap((fret, i) => (fret === null ? [] : [TUNING[i] + fret])));
const isShape = (shape: unknown) =>
  Array.isArray(shape) && shape.length === 6 && shape.every((f) => f === null || (Number.isInteger(f) && f >= 0));

describe('config.json', () => {
  it('has the thirteen keys in order', () => {
    expect(Object.keys(C)).toEqual(['noteSharp', 'noteFlat', 'shortSharp', 'shortFlat', 'scaleSteps', 'degrees',
      'formulas', 'suffix', 'qualityLabels', 'eShapes', 'aShapes', 'openShapes', 'presets']);
  });

  it('names the twelve pitch classes, with ♯ ♭ in French and # b in letters', () => {
    for (const table of [C.noteSharp, C.noteFlat, C.shortSharp, C.shortFlat]) expect(table).toHaveLength(12);
    expect(C.noteSharp[1]).toBe('Do\u266f');
    expect(C.noteFlat[10]).toBe('Si\u266d');
    expect(C.shortSharp[1] + C.shortFlat[10]).toBe('C#Bb');
  });

  it('holds the 23 qualities in formulas, suffix and labels, in file order', () => {
    // Integer-like keys come first when walked; the file order is kept for the rest.
    const order = [...QUALITIES.filter((q) => /^\d+$/.test(q)).sort((a, b) => +a - +b),
      ...QUALITIES.filter((q) => !/^\d+$/.test(q))];
    for (const table of [C.formulas, C.suffix, C.qualityLabels]) expect(Object.keys(table)).toEqual(order);
    expect(C.suffix.maj).toBe('');
    expect(C.suffix.m7b5).toBe('m7\u266d5');
  });

  it('has three modes of seven degrees and presets with degree indexes 0-6', () => {
    for (const table of [C.scaleSteps, C.degrees, C.presets]) expect(Object.keys(table)).toEqual(MODES);
    expect(Object.values(C.presets).map((list) => list.length)).toEqual([5, 3, 3]);
    for (const mode of MODES as (keyof typeof C.scaleSteps)[]) {
      expect(C.scaleSteps[mode]).toHaveLength(7);
      expect(C.degrees[mode]).toHaveLength(7);
      for (const [label, degrees] of C.presets[mode]) {
        expect(label).toMatch(/ \u2013 /);
        expect(degrees.every((d) => Number.isInteger(d) && d >= 0 && d <= 6)).toBe(true);
      }
    }
  });

  it('has shapes of six frets or nulls that sound their chord', () => {
    for (const [forms, root] of [[C.eShapes, 4], [C.aShapes, 9]] as const) {
      for (const [quality, shape] of Object.entries(forms)) {
        expect(isShape(shape), quality).toBe(true);
        expect(sounding(shape), quality).toEqual(pcsOf(C.formulas[quality].map((o) => o + root)));
      }
    }
    for (const [key, shape] of Object.entries(C.openShapes)) {
      const [root, quality] = key.split(':');
      expect(isShape(shape), key).toBe(true);
      expect(sounding(shape), key).toEqual(pcsOf(C.formulas[quality].map((o) => o + Number(root))));
    }
  });
});
