import { describe, expect, it } from 'vitest';
import type { Mode } from '../core/config';
import { chordNotes, k33ValidEntry, qualityOrder, type ChordOrRest } from './chords';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { k482ChordName, names } from './names';
import { setNotation, type Notation } from './notation';
import { mod } from './pitch';
import { chordToneNames } from './tone-spelling';

loadShippedConfig();

function inKey(tonic: number, mode: Mode, notation: Notation): void {
  setTonic(tonic);
  setMode(mode);
  setNotation(notation);
}

describe('mod', () => {
  it.each([[-1, 11], [25, 1], [-12, 0], [-13, 11], [0, 0]])('mod(%i) = %i', (n, pc) => expect(mod(n)).toBe(pc));
});

describe('note names', () => {
  it.each<[number, Mode, Notation, number, string]>([
    [0, 'major', 'both', 10, 'La♯ (A#)'],
    [5, 'major', 'both', 10, 'Si♭ (Bb)'],
    [2, 'minor', 'fr', 10, 'Si♭'],
    [8, 'minor', 'en', 8, 'Ab'],
    [8, 'minor', 'fr', 8, 'La♭'],
    [6, 'major', 'both', 6, 'Fa♯ (F#)'],
    [0, 'harmonic', 'en', 3, 'Eb'],
    [9, 'harmonic', 'en', 1, 'C#'],
    [0, 'major', 'fr', -2, 'La♯'],
  ])('key %i %s in %s: pc %i is %s', (tonic, mode, notation, pc, name) => {
    inKey(tonic, mode, notation);
    expect(names(pc)).toBe(name);
  });
});

describe('chord names and tones', () => {
  const rest: ChordOrRest = { rest: true };
  it.each<[number, Mode, Notation, ChordOrRest, string]>([
    [0, 'major', 'both', { root: 1, quality: 'min' }, 'Do♯m · C#m'],
    [5, 'major', 'both', { root: 1, quality: 'min' }, 'Ré♭m · Dbm'],
    [5, 'major', 'fr', { root: 10, quality: 'maj7' }, 'Si♭maj7'],
    [5, 'major', 'en', { root: 10, quality: 'maj7' }, 'Bbmaj7'],
    [0, 'major', 'fr', { root: 9, quality: 'min' }, 'Lam'],
    [0, 'major', 'en', { root: 0, quality: 'maj' }, 'C'],
    [0, 'major', 'en', { root: 11, quality: 'm7b5' }, 'Bm7♭5'],
    [0, 'major', 'en', rest, 'Silence'],
    // A root written with a flat keeps it in a sharp key.
    [0, 'major', 'both', { root: 10, quality: 'maj7', flat: true }, 'Si♭maj7 · Bbmaj7'],
    [0, 'major', 'both', { root: 3, quality: 'maj', flat: true }, 'Mi♭ · Eb'],
    [0, 'major', 'both', rest, 'Silence'],
  ])('key %i %s in %s: %o is %s', (tonic, mode, notation, chord, name) => {
    inKey(tonic, mode, notation);
    expect(k482ChordName(chord)).toBe(name);
  });

  it('names in an explicit notation without changing the current one', () => {
    inKey(0, 'major', 'fr');
    expect(k482ChordName({ root: 9, quality: 'min' }, 'both')).toBe('Lam · Am');
  });

  it.each<[number, Mode, Notation, number, string, string[]]>([
    // Root first, each tone spelled by its interval.
    [0, 'major', 'fr', 7, 'maj', ['Sol', 'Si', 'Ré']],
    [0, 'major', 'fr', 0, '7', ['Do', 'Mi', 'Sol', 'Si♭']],
    [5, 'major', 'en', 10, '7', ['B♭', 'D', 'F', 'A♭']],
    [0, 'major', 'en', 0, 'aug', ['C', 'E', 'G♯']],
    [0, 'major', 'en', 4, '7b9', ['E', 'G♯', 'B', 'D', 'F']],
    // Diminished chords are spelled in thirds, root first, with ♯ and ♭ signs.
    [0, 'major', 'both', 11, 'dim7', ['Si (B)', 'Ré (D)', 'Fa (F)', 'La♭ (A♭)']],
    [1, 'major', 'both', 6, 'dim', ['Sol♭ (G♭)', 'Si♭♭ (B♭♭)', 'Ré♭♭ (D♭♭)']],
    [0, 'major', 'both', 1, 'dim', ['Do♯ (C♯)', 'Mi (E)', 'Sol (G)']],
    [0, 'major', 'en', 8, 'dim7', ['G♯', 'B', 'D', 'F']],
    [0, 'major', 'en', 11, 'm7b5', ['B', 'D', 'F', 'A']],
    [0, 'major', 'en', 10, 'dim', ['A♯', 'C♯', 'E']],
    [0, 'major', 'en', 3, 'dim7', ['D♯', 'F♯', 'A', 'C']],
    [8, 'minor', 'fr', 3, 'dim7', ['Mi♭', 'Sol♭', 'Si♭♭', 'Ré♭♭']],
  ])('key %i %s in %s: tones of %i %s', (tonic, mode, notation, root, quality, tones) => {
    inKey(tonic, mode, notation);
    expect(chordToneNames({ root, quality })).toEqual(tones);
  });

  it.each<[ChordOrRest, number[]]>([
    [{ root: 0, quality: 'add9' }, [0, 2, 4, 7]],
    [{ root: 9, quality: '7b9' }, [1, 4, 7, 9, 10]],
    [{ root: 11, quality: '5' }, [6, 11]],
    [rest, []],
  ])('notes of %o', (chord, notes) => expect(chordNotes(chord)).toEqual(notes));
});

describe('entries and qualities', () => {
  it.each<[unknown, boolean]>([
    [{ rest: true }, true],
    [{ rest: 'true' }, false],
    [{ root: 11, quality: 'm7b5' }, true],
    [{ root: 12, quality: 'maj' }, false],
    [{ root: 1.5, quality: 'maj' }, false],
    [{ root: '1', quality: 'maj' }, false],
    [{ root: 0, quality: 'toString' }, false],
    [{ root: 0, quality: 'Maj' }, false],
    [null, false],
  ])('validity of %o is %s', (entry, valid) => expect(k33ValidEntry(entry)).toBe(valid));

  it('walks integer-named qualities first, then the file order', () => {
    expect(qualityOrder()).toEqual(['5', '6', '7', '9', 'maj', 'min', 'dim', 'aug', 'sus2', 'sus4', 'm6', 'add9',
      'maj7', 'm7', 'mMaj7', 'm7b5', 'dim7', 'aug7', 'augMaj7', 'm9', 'maj9', '7sus4', '7b9']);
  });
});
