import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setCapo } from './capo';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { setNotation } from './notation';
import { positionDescription } from './position-description';
import {
  changePosition, cleanSelectedPositions, currentPosition, getPositionIndex, positionRedraw, selectedPositionsRecord,
  setPositionIndex, setSelectedPositions, shapeKey, voicing,
} from './positions';

loadShippedConfig();
const DO = { root: 0, quality: 'maj' };
const SOL = { root: 7, quality: 'maj' };

describe('remembered positions', () => {
  beforeEach(() => {
    setCapo(0);
    setSelectedPositions({});
  });

  it('keys a choice by sounding root, quality and capo', () => {
    expect(shapeKey(SOL)).toBe('7:maj:0');
    setCapo(3);
    expect(shapeKey({ root: 7, quality: 'maj' })).toBe('7:maj:3');
  });

  it('wraps on set and clamps on get', () => {
    setPositionIndex(DO, -1);
    expect(getPositionIndex(DO)).toBe(2);
    setPositionIndex(DO, 3);
    expect(getPositionIndex(DO)).toBe(0);
    setPositionIndex(DO, -7);
    expect(getPositionIndex(DO)).toBe(2);
    // A project file may remember an index beyond this chord's positions: the last one shows.
    setSelectedPositions({ '4:min:0': 3 });
    expect(getPositionIndex({ root: 4, quality: 'min' })).toBe(1);
  });

  it('moves with ◀ ▶ around the ends and redraws', () => {
    const redraw = vi.fn();
    positionRedraw.add(redraw);
    changePosition(DO, -1);
    expect(getPositionIndex(DO)).toBe(2);
    changePosition(DO, 1);
    expect(getPositionIndex(DO)).toBe(0);
    expect(redraw).toHaveBeenCalledTimes(2);
  });

  it('keeps one choice per capo value', () => {
    setPositionIndex(DO, 1);
    setCapo(2);
    expect(getPositionIndex(DO)).toBe(0);
    setCapo(0);
    expect(voicing(DO)).toEqual([null, 3, 5, 5, 5, 3]);
  });

  it('has nothing to show for a chord without positions', () => {
    const odd = { root: 0, quality: 'unknown' };
    setPositionIndex(odd, 2);
    expect(getPositionIndex(odd)).toBe(0);
    expect(currentPosition(odd)).toBeNull();
    expect(voicing(odd)).toEqual([null, null, null, null, null, null]);
    expect(selectedPositionsRecord()).toEqual({});
  });

  it('cleans the memory read from a project file', () => {
    expect(cleanSelectedPositions({
      '7:maj:0': 1, '11:m7b5:12': 3, '7:maj:0:1': 1, '7:maj': 0, '7:maj:0 ': 1, '1:__proto__:0': 0, '2:min:0': 4,
      '2:m7:0': '1', '9:min:2': 1.5,
    })).toEqual({ '7:maj:0': 1, '11:m7b5:12': 3 });
    expect(cleanSelectedPositions([1, 2])).toEqual({});
    expect(cleanSelectedPositions(null)).toEqual({});
  });
});

describe('positionDescription', () => {
  beforeEach(() => {
    setCapo(0);
    setSelectedPositions({});
    setTonic(0);
    setMode('major');
    setNotation('both');
  });

  it.each<[number, { root: number; quality: string }, number, string]>([
    [0, DO, 0, 'Position 1 / 3 · Ouverte'],
    [0, DO, 2, 'Position 3 / 3 · Forme de Mi · barré'],
    [2, { root: 11, quality: 'maj' }, 0, 'Position 1 / 2 · A + capo 2 → Si · B'],
    [3, { root: 1, quality: 'm7' }, 1, 'Position 2 / 2 · A#m7 + capo 3 → Do♯m7 · C#m7'],
    [0, { root: 0, quality: 'unknown' }, 0, 'Aucune position vérifiée pour cet accord'],
  ])('capo %i, %o at index %i', (capo, chord, index, text) => {
    setCapo(capo);
    setPositionIndex(chord, index);
    expect(positionDescription(chord)).toBe(text);
  });
});
