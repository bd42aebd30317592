import { describe, expect, it } from 'vitest';
import { k49NoteRoot, k49ParseChord } from './chord-parser';

describe('k49NoteRoot', () => {
  it.each<[string, { root: number; suffix: string } | null]>([
    ['Do', { root: 0, suffix: '' }],
    ['dom7', { root: 0, suffix: 'm7' }],
    ['D', { root: 2, suffix: '' }],
    ['Ré bémol', { root: 1, suffix: '' }],
    ['  Sol  -  maj 7 ', { root: 7, suffix: 'maj7' }],
    ['Cb', { root: 11, suffix: '' }],
    ['B#', { root: 0, suffix: '' }],
    ['fa dièse   . m 7', { root: 6, suffix: 'm7' }],
    ['Fa##', { root: 6, suffix: '#' }],
    ['xyz', null],
    ['', null],
    ['9', null],
  ])('%j', (text, expected) => expect(k49NoteRoot(text)).toEqual(expected));
});

describe('k49ParseChord', () => {
  // [text, root, quality, written with a flat]
  it.each<[string, number, string, boolean?]>([
    ['Lam', 9, 'min'],
    ['lam', 9, 'min'],
    ['la mineur', 9, 'min'],
    ['A minor', 9, 'min'],
    ['am', 9, 'min'],
    ['Fa♯m7', 6, 'm7'],
    ['fa dièse m7', 6, 'm7'],
    ['fa    dièse m7', 6, 'm7'],
    ['FA DIÈSE M7', 6, 'm7'],
    ['F#m7', 6, 'm7'],
    ['Si bémol', 10, 'maj', true],
    ['si   bemol majeur', 10, 'maj', true],
    ['Mi♭', 3, 'maj', true],
    ['Mib', 3, 'maj', true],
    ['Bbmaj7', 10, 'maj7', true],
    ['Ré 7e', 2, '7'],
    ['réMAJ7', 2, 'maj7'],
    ['E5', 4, '5'],
    ['Gsus4', 7, 'sus4'],
    ['do', 0, 'maj'],
    // Every quality of the catalogue by its own suffix, before any search by substring.
    ['Em6', 4, 'm6'],
    ['C6', 0, '6'],
    ['C9', 0, '9'],
    ['Dom9', 0, 'm9'],
    ['Amaj9', 9, 'maj9'],
    ['A7sus4', 9, '7sus4'],
    ['Do dim', 0, 'dim'],
    ['Bdim7', 11, 'dim7'],
    ['Caug', 0, 'aug'],
    ['C+', 0, 'aug'],
    ['Sol aug7', 7, 'aug7'],
    ['Faaug(maj7)', 5, 'augMaj7'],
    ['Lam(maj7)', 9, 'mMaj7'],
    ['Cadd9', 0, 'add9'],
    ['E7♭9', 4, '7b9'],
    ['E7b9', 4, '7b9'],
    ['Bm7b5', 11, 'm7b5'],
    ['Bm7♭5', 11, 'm7b5'],
    ['Lam7♭5', 9, 'm7b5'],
    ['Bbm7b5', 10, 'm7b5', true],
    // A capital M is major in chord charts; a small one minor.
    ['CM7', 0, 'maj7'],
    ['Cm7', 0, 'm7'],
    ['AM', 9, 'maj'],
    ['CΔ', 0, 'maj7'],
    ['CΔ7', 0, 'maj7'],
    ['GM9', 7, 'maj9'],
    // The three notations the page writes, either side of the middle dot.
    ['Lam · Am', 9, 'min'],
    ['Fa♯m7 · F#m7', 6, 'm7'],
    ['Sim7♭5 · Bm7', 11, 'm7b5'],
    ['Ré m7♭5 · Dm7♭5', 2, 'm7b5'],
    ['Si♭ · Bb', 10, 'maj', true],
  ])('%s', (text, root, quality, flat) => {
    expect(k49ParseChord(text)).toEqual(flat ? { root, quality, flat } : { root, quality });
  });

  it.each(['', '   ', 'xyz', 'H', 'septième', 'add9', 'sus4', 'Do sept', '·'])(
    'refuses %j',
    (text) => expect(k49ParseChord(text)).toBeNull(),
  );
});
