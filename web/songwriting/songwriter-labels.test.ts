import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { setMode, setTonic } from '../theory/key-state';
import { k482ChordName } from '../theory/names';
import { swChordFromLabel } from './songwriter-labels';

beforeAll(loadShippedConfig);

function inKey(tonic: number): void {
  setTonic(tonic);
  setMode('major');
}

describe('swChordFromLabel', () => {
  it.each([
    ['Lam', { root: 9, quality: 'min' }],
    ['la m', { root: 9, quality: 'min' }],
    ['Am', { root: 9, quality: 'min' }],
    ['Bb', { root: 10, quality: 'maj' }],
    ['A#', { root: 10, quality: 'maj' }],
    ['Bbm7b5', { root: 10, quality: 'm7b5' }],
    ['Sim7♭5', { root: 11, quality: 'm7b5' }],
    ['RÉ', { root: 2, quality: 'maj' }],
    ['Lam · Am', { root: 9, quality: 'min' }],
    ['Fa♯m · F#m', { root: 6, quality: 'min' }],
    ['Silence', { rest: true, beats: 4 }],
    ['𝄽', { rest: true, beats: 4 }],
    ['H7', null],
    ['', null],
    [42, null],
  ])('reads %s in Do major', (label, chord) => {
    inKey(0);
    expect(swChordFromLabel(label)).toEqual(chord);
  });

  it('reads the French sharp or flat spelling only in a key spelt that way', () => {
    inKey(5); // Fa major: flats
    expect(swChordFromLabel('Sib')).toEqual({ root: 10, quality: 'maj' });
    expect(swChordFromLabel('La#')).toBeNull();
    inKey(7); // Sol major: sharps
    expect(swChordFromLabel('Sib')).toBeNull();
    expect(swChordFromLabel('La#')).toEqual({ root: 10, quality: 'maj' });
  });

  it('reads back every name the page writes, in every notation', () => {
    for (const tonic of [0, 5, 7]) {
      inKey(tonic);
      for (let root = 0; root < 12; root++) {
        for (const quality of ['maj', 'min', 'm7b5', 'mMaj7', '7b9']) {
          for (const notation of ['fr', 'en', 'both'] as const) {
            expect(swChordFromLabel(k482ChordName({ root, quality }, notation))).toEqual({ root, quality });
          }
        }
      }
    }
  });
});
