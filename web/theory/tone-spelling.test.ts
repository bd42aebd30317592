import { beforeEach, describe, expect, it } from 'vitest';
import type { Mode } from '../core/config';
import { C } from '../core/config';
import { chordNotes } from './chords';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { setNotation } from './notation';
import { mod } from './pitch';
import { chordToneNames, keyScaleNames, noteOfChord, plainestScale, spelledName } from './tone-spelling';

loadShippedConfig();

beforeEach(() => {
  setTonic(0);
  setMode('major');
  setNotation('en');
});

const LETTERS = 'CDEFGAB';
const NATURAL = [0, 2, 4, 5, 7, 9, 11];

/** Letter index and pitch class of a written name such as "B♭♭" or "F♯". */
function read(name: string): { letter: number; pc: number } {
  const letter = LETTERS.indexOf(name[0]);
  const shift = [...name.slice(1)].reduce((sum, sign) => sum + (sign === '♯' ? 1 : sign === '♭' ? -1 : Number.NaN), 0);
  return { letter, pc: mod(NATURAL[letter] + shift) };
}

/** Interval numbers of each quality's tones, in formula order, as a harmony book lists them. */
const INTERVALS: Record<string, number[]> = {
  maj: [1, 3, 5], min: [1, 3, 5], dim: [1, 3, 5], aug: [1, 3, 5], sus2: [1, 2, 5], sus4: [1, 4, 5], 5: [1, 5],
  6: [1, 3, 5, 6], m6: [1, 3, 5, 6], add9: [1, 3, 5, 9], 7: [1, 3, 5, 7], maj7: [1, 3, 5, 7], m7: [1, 3, 5, 7],
  mMaj7: [1, 3, 5, 7], m7b5: [1, 3, 5, 7], dim7: [1, 3, 5, 7], aug7: [1, 3, 5, 7], augMaj7: [1, 3, 5, 7],
  9: [1, 3, 5, 7, 9], m9: [1, 3, 5, 7, 9], maj9: [1, 3, 5, 7, 9], '7sus4': [1, 4, 5, 7], '7b9': [1, 3, 5, 7, 9],
};

const KEYS: [string, number, Mode][] = [['Do majeur', 0, 'major'], ['Fa majeur', 5, 'major'], ['Si majeur', 11, 'major']];

describe('chord tones spelled by interval', () => {
  it('covers every quality of the catalogue', () => expect(Object.keys(INTERVALS).sort()).toEqual(Object.keys(C.formulas).sort()));

  it.each(KEYS)('every quality on every root, in %s: letter = root letter + interval, sound = the chord', (_, tonic, mode) => {
    setTonic(tonic);
    setMode(mode);
    for (const quality of Object.keys(C.formulas)) {
      for (const flat of [false, true]) {
        for (let root = 0; root < 12; root++) {
          const chord = flat ? { root, quality, flat } : { root, quality };
          const tones = chordToneNames(chord).map(read);
          const where = `${root} ${quality}${flat ? ' (flat)' : ''}: ${chordToneNames(chord).join(' ')}`;
          expect(tones.map((tone) => tone.pc), where).toEqual(C.formulas[quality].map((offset) => mod(root + offset)));
          expect(tones.map((tone) => tone.letter), where).toEqual(INTERVALS[quality].map((n) => (tones[0].letter + n - 1) % 7));
          expect(new Set(tones.map((tone) => tone.pc)).size, where).toBe(chordNotes(chord).length);
        }
      }
    }
  });

  it.each<[string, { root: number; quality: string; flat?: boolean }, number[], string[]]>([
    ['Si♭ majeur: its tones, then other notes with flats', { root: 10, quality: 'maj', flat: true }, [2, 10, 11, 0], ['D', 'B♭', 'B', 'C']],
    ['Do 7: the seventh is Si♭', { root: 0, quality: '7' }, [10, 4, 1], ['B♭', 'E', 'C♯']],
    ['Fa♯ mineur: other notes with sharps', { root: 6, quality: 'min' }, [9, 8, 10], ['A', 'G♯', 'A♯']],
  ])('quiz answers of %s', (_, chord, pcs, expected) => {
    expect(pcs.map((pc) => noteOfChord(chord, pc))).toEqual(expected);
  });
});

describe('scales, one letter per degree', () => {
  it.each<[number, Mode, string[]]>([
    [7, 'harmonic', ['G', 'A', 'B♭', 'C', 'D', 'E♭', 'F♯']],
    [8, 'minor', ['A♭', 'B♭', 'C♭', 'D♭', 'E♭', 'F♭', 'G♭']],
    [6, 'major', ['F♯', 'G♯', 'A♯', 'B', 'C♯', 'D♯', 'E♯']],
    [2, 'harmonic', ['D', 'E', 'F', 'G', 'A', 'B♭', 'C♯']],
  ])('key %i %s', (tonic, mode, names) => {
    setTonic(tonic);
    setMode(mode);
    expect(keyScaleNames()).toEqual(names);
  });

  it('gives every key seven letters in a row', () => {
    for (const mode of ['major', 'minor', 'harmonic'] as const) {
      for (let tonic = 0; tonic < 12; tonic++) {
        setTonic(tonic);
        setMode(mode);
        const letters = keyScaleNames().map((name) => read(name).letter);
        expect(letters, `${tonic} ${mode}`).toEqual(letters.map((_, i) => (letters[0] + i) % 7));
      }
    }
  });

  it.each<[number, number[], string[]]>([
    [10, [0, 2, 4, 5, 7, 9, 11], ['B♭', 'C', 'D', 'E♭', 'F', 'G', 'A']],
    [1, [0, 2, 3, 5, 7, 8, 10], ['C♯', 'D♯', 'E', 'F♯', 'G♯', 'A', 'B']],
    [0, [0, 3, 5, 6, 7, 10], ['C', 'E♭', 'F', 'G♭', 'G', 'B♭']],
    [9, [0, 3, 5, 7, 10], ['A', 'C', 'D', 'E', 'G']],
    [5, [0, 2, 4, 6, 7, 9, 11], ['F', 'G', 'A', 'B', 'C', 'D', 'E']],
  ])('a reference scale on %i takes the plainer spelling of its tonic', (root, steps, names) => {
    expect(plainestScale(root, steps).map((note) => spelledName(note))).toEqual(names);
  });
});
