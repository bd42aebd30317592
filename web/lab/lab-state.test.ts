import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { cleanFavourite, favouriteId, labCleanState, labDefaultState } from './lab-state';

const x = null;

describe('labCleanState', () => {
  it.each([null, 7, 'texte', [], { key: '3' }, JSON.parse('{"__proto__":{"key":5}}')])('%j gives the defaults', (raw) => {
    expect(labCleanState(raw)).toEqual(labDefaultState());
  });

  it('keeps each valid field and replaces each bad one on its own, dropping unknown keys', () => {
    const clean = labCleanState({
      key: 11, scale: 'toString', labels: 'degrees', composeKey: 12, composeMode: 'harmonic', mood: 'drive',
      builder: [0, 2, 2, 1, 0, 0], favorites: 'nope', extra: 1,
    });
    expect(clean).toEqual({
      key: 11, scale: 'major', labels: 'degrees', composeKey: 0, composeMode: 'major', mood: 'drive',
      builder: [0, 2, 2, 1, 0, 0], favorites: [],
    });
  });

  it.each([
    [[x, 3, 2, 0, 1]],
    [[x, 3, 2, 0, 1, 0, 0]],
    [[x, 3, 2, 0, 1, 16]],
    [[x, 3, 2, 0, 1.5, 0]],
    [[x, 3, 2, 0, -1, 0]],
    [[undefined, 3, 2, 0, 1, 0]],
    [[x, '3', 2, 0, 1, 0]],
  ])('a builder %j falls back to C major', (builder) => {
    expect(labCleanState({ builder }).builder).toEqual([x, 3, 2, 0, 1, 0]);
  });

  it('keeps the first 60 valid favourites and rebuilds their ids', () => {
    const good = { shape: [0, 2, 2, 0, 0, 0], capo: 2, label: 'Mi mineur', id: '<img src=x>' };
    const favorites = [{ shape: [1, 2] }, 'x', good, ...Array.from({ length: 70 }, (_, i) => ({ shape: [x, x, x, x, x, i % 16] }))];
    const clean = labCleanState({ favorites }).favorites;
    expect(clean).toHaveLength(60);
    expect(clean[0]).toEqual({ shape: [0, 2, 2, 0, 0, 0], capo: 2, label: 'Mi mineur', id: '0-2-2-0-0-0_2' });
  });
});

describe('cleanFavourite', () => {
  it.each([
    [{ shape: [x, 3, 2, 0, 1, 0] }, { capo: 0, label: 'Doigté', id: 'x-3-2-0-1-0_0' }],
    [{ shape: [x, 3, 2, 0, 1, 0], capo: 13, label: '' }, { capo: 0, label: 'Doigté', id: 'x-3-2-0-1-0_0' }],
    [{ shape: [x, 3, 2, 0, 1, 0], capo: 12, label: 'é'.repeat(80) }, { capo: 12, label: 'é'.repeat(60), id: 'x-3-2-0-1-0_12' }],
    [{ shape: [x, 3, 2, 0, 1, 0], capo: '3', label: 42 }, { capo: 0, label: 'Doigté', id: 'x-3-2-0-1-0_0' }],
  ])('%j', (raw, expected) => {
    expect(cleanFavourite(raw)).toEqual({ shape: [x, 3, 2, 0, 1, 0], ...expected });
  });

  it('drops a favourite without a valid shape', () => {
    expect(cleanFavourite({ shape: 'x-3-2-0-1-0', capo: 0 })).toBeNull();
  });

  it('tells the same shape apart by its capo', () => {
    expect(favouriteId([x, 3, 2, 0, 1, 0], 0)).not.toBe(favouriteId([x, 3, 2, 0, 1, 0], 3));
  });
});

describe('cleaners against any JSON', () => {
  it('never throw, and cleaning a cleaned record changes nothing', () => {
    const favouriteLike = fc.record({ shape: fc.array(fc.oneof(fc.constant(null), fc.integer({ min: -2, max: 17 })), { maxLength: 7 }), capo: fc.jsonValue(), label: fc.jsonValue() }, { requiredKeys: [] });
    const stateLike = fc.record({ key: fc.jsonValue(), scale: fc.constantFrom('major', 'blues', 'constructor', 3), builder: fc.jsonValue(), favorites: fc.array(fc.oneof(favouriteLike, fc.jsonValue())) }, { requiredKeys: [] });
    fc.assert(fc.property(fc.oneof(fc.jsonValue(), stateLike), (raw) => {
      const once = labCleanState(raw);
      expect(labCleanState(JSON.parse(JSON.stringify(once)))).toEqual(once);
    }), { numRuns: 1000, seed: 11 });
  });
});
