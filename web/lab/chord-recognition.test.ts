import { beforeAll, describe, expect, it } from 'vitest';
import { C } from '../core/config';
import type { Chord } from '../theory/chords';
import { loadShippedConfig } from '../theory/config-fixture';
import { labBuilderText, labRecognize } from './chord-recognition';

const name = (chord: Chord) => C.shortSharp[chord.root] + C.suffix[chord.quality];
const x = null;

beforeAll(loadShippedConfig);

describe('labRecognize', () => {
  it.each([
    ['default C shape', [x, 3, 2, 0, 1, 0], 0, 'C'],
    ['same shape, capo 2', [x, 3, 2, 0, 1, 0], 2, 'D'],
    ['C/E: bass not the root, root still first', [0, 3, 2, 0, 1, 0], 0, 'C'],
    ['power chord, two notes a fifth apart', [x, 3, 5, x, x, x], 0, 'C5'],
    ['A minor', [x, 0, 2, 2, 1, 0], 0, 'Am'],
    ['Am7 rooted on the bass before C6', [x, 0, 2, 0, 1, 0], 0, 'Am7'],
    ['C6 in root position before Am7', [x, 3, 2, 2, 1, 3], 0, 'C6'],
    ['E7', [0, 2, 0, 1, 0, 0], 0, 'E7'],
  ])('%s', (_, shape, capo, first) => {
    expect(name(labRecognize(shape, capo)[0])).toBe(first);
  });

  it.each([
    ['a third apart', [x, 3, 2, x, x, x]],
    ['a single note', [x, 3, x, x, x, x]],
    ['octaves of one note', [0, x, 2, x, x, 0]],
    ['all muted', [x, x, x, x, x, x]],
  ])('finds nothing for %s', (_, shape) => {
    expect(labRecognize(shape, 0)).toEqual([]);
  });

  it('lists a symmetric chord under every root, the bass root first', () => {
    const roots = labRecognize([x, x, 1, 2, 1, 2], 0).filter((c) => c.quality === 'dim7').map((c) => c.root);
    expect(roots).toEqual([3, 0, 6, 9]);
  });
});

describe('labBuilderText', () => {
  it.each([
    [[x, 3, 2, 0, 1, 0], 'Accord reconnu : C · Notes : C · E · G · C · E'],
    [[0, 3, 2, 0, 1, 0], 'Accord reconnu : C / E · Notes : E · C · E · G · C · E'],
    [[x, 3, 2, x, x, x], 'Notes : C · E · Pas de correspondance exacte dans les 23 familles.'],
    [[x, 3, x, x, x, x], 'Sélectionne au moins deux notes pour commencer.'],
  ])('%j', (shape, text) => {
    expect(labBuilderText(shape, 0, name)).toEqual(text);
  });
});
