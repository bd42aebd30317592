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
  it.each<[string, number, string]>([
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
    ['Si bémol', 10, 'maj'],
    ['si   bemol majeur', 10, 'maj'],
    ['Mi♭', 3, 'maj'],
    ['C9', 0, 'add9'],
    ['Ré 7e', 2, '7'],
    ['réMAJ7', 2, 'maj7'],
    ['E5', 4, '5'],
    ['Gsus4', 7, 'sus4'],
    ['do', 0, 'maj'],
    // The three notations the page writes, either side of the middle dot.
    ['Lam · Am', 9, 'min'],
    ['Fa♯m7 · F#m7', 6, 'm7'],
    ['Sim7♭5 · Bm7', 11, 'm7'],
    ['Si♭ · Bb', 10, 'maj'],
  ])('%s', (text, root, quality) => {
    expect(k49ParseChord(text)).toEqual({ root, quality });
  });

  it.each(['', '   ', 'xyz', 'Do dim', 'Lam7♭5', 'H', 'septième', 'add9', 'Ré m7♭5 · Dm7♭5', '·'])(
    'refuses %j',
    (text) => expect(k49ParseChord(text)).toBeNull(),
  );
});
