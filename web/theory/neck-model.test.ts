import { beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { arpeggioNotes, k484NoteLabel, neckCells, type NeckView } from './neck-model';
import { setNotation, type Notation } from './notation';

loadShippedConfig();
const x = null;

beforeEach(() => {
  setTonic(0);
  setMode('major');
  setNotation('both');
});

// Si majeur with the capo on fret 2: the open La shape.
const siUnderCapo2: NeckView = {
  tones: [3, 6, 11], root: 11, shape: [x, 0, 2, 2, 2, 0], fingers: [x, x, 2, 3, 4, x],
  capo: 2, showAll: true, leftHanded: false,
};

describe('neckCells', () => {
  it('skips the frets below the capo and marks open strings of the shape at the capo fret', () => {
    const cells = neckCells(siUnderCapo2);
    expect(cells).toHaveLength(6 * 14);
    expect(Math.min(...cells.map((c) => c.fret))).toBe(2);
    const fingering = cells.filter((c) => c.fingering).map((c) => [c.string, c.fret, c.text]);
    // Rows run from the high Mi: string index 5 − row of the shape.
    expect(fingering).toEqual([[0, 2, '●'], [1, 4, '4'], [2, 4, '3'], [3, 4, '2'], [4, 2, '●']]);
    const heard = cells.find((c) => c.string === 4 && c.fret === 2)!;
    expect(heard).toMatchObject({ midi: 47, root: true, inSet: true, x: 80 + 1.5 * 60, y: 50 + 29 * 4 });
  });

  it('keeps only the selection when other notes are hidden, and mirrors places for the left hand', () => {
    const cells = neckCells({ ...siUnderCapo2, showAll: false, leftHanded: true });
    expect(cells.every((c) => c.inSet)).toBe(true);
    expect(cells.length).toBeGreaterThan(0);
    const first = cells.find((c) => c.string === 0 && c.fret === 2)!;
    expect(first.x).toBe(1060 - 170);
  });

  it('names cells outside a chord by letter with music signs, sharps or flats by the key', () => {
    const view: NeckView = { tones: [0, 4, 7], root: 0, shape: null, fingers: null, capo: 0, showAll: true, leftHanded: false };
    const label = () => neckCells(view).find((c) => c.string === 5 && c.fret === 6)!;
    expect(label()).toMatchObject({ text: 'A♯', inSet: false, fingering: false, x: 80 + 5.5 * 60 });
    setTonic(5);
    expect(label().text).toBe('B♭');
    expect(neckCells(view).find((c) => c.string === 5 && c.fret === 0)!.x).toBe(62);
  });
});

describe('k484NoteLabel', () => {
  it.each<[Notation, number, string]>([
    ['both', 64, 'Mi4 (E4)'],
    ['fr', 40, 'Mi2'],
    ['en', 61, 'C#4'],
    ['both', 60, 'Do4 (C4)'],
  ])('%s %i → %s', (notation, midi, label) => {
    setNotation(notation);
    expect(k484NoteLabel(midi)).toBe(label);
  });
});

describe('arpeggioNotes', () => {
  it.each([
    [[x, 3, 2, 0, 1, 0], 0, [48, 52, 55, 60, 64]],
    [[x, 3, 2, 0, 1, 0], 2, [50, 54, 57, 62, 66]],
    [[x, x, x, x, x, x], 0, []],
  ])('%j with capo %i', (shape, capo, notes) => expect(arpeggioNotes(shape, capo)).toEqual(notes));
});
