import { beforeEach, describe, expect, it } from 'vitest';
import { k49ChordMatches } from './chord-search';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { k482ChordName } from './names';

loadShippedConfig();

const names = (text: string) => k49ChordMatches(text).map((chord) => k482ChordName(chord, 'fr'));

beforeEach(() => {
  setTonic(0);
  setMode('major');
});

const ROOTS = ['Do', 'Do♯', 'Ré', 'Ré♯', 'Mi', 'Fa', 'Fa♯', 'Sol', 'Sol♯', 'La', 'La♯', 'Si'];

describe('k49ChordMatches', () => {
  it.each<[string, string[]]>([
    ['lam', ['Lam']],
    ['lam7', ['Lam7']],
    ['  LA MINEUR ', ['Lam']],
    ['fa dièse m7', ['Fa♯m7']],
    ['Lam · Am', ['Lam']],
    // Chords that a substring search used to open on another root.
    ['Em6', ['Mim6']],
    ['A7sus4', ['La7sus4']],
    ['Amaj9', ['Lamaj9']],
    ['C9', ['Do9']],
    ['CM7', ['Domaj7']],
    ['Bm7b5', ['Sim7♭5']],
    ['Bm7♭5', ['Sim7♭5']],
    // A root typed with a flat keeps its flat, in a sharp key too.
    ['Bbmaj7', ['Si♭maj7']],
    ['Si bémol', ['Si♭']],
    ['Mib', ['Mi♭']],
    ['xyz', []],
    ['', []],
    ['   ', []],
  ])('%j', (text, expected) => expect(names(text)).toEqual(expected));

  it.each<[string, number, string[]]>([
    ['Do sept', 0, ['7', 'maj7', 'm7', 'mMaj7', 'dim7', 'aug7', 'augMaj7', '7sus4', '7b9']],
    ['lami', 9, ['m6', 'min', 'm7', 'mMaj7', 'm7b5', 'm9']],
    ['Em7b', 4, ['m7b5']],
    ['Sib sus', 10, ['sus2', 'sus4', '7sus4']],
  ])('keeps a name being typed after a root to that root: %j', (text, root, qualities) => {
    const found = k49ChordMatches(text);
    expect(found.map((chord) => chord.root)).toEqual(qualities.map(() => root));
    expect(new Set(found.map((chord) => chord.quality))).toEqual(new Set(qualities));
  });

  it.each<[string, string[], number]>([
    ['septième', ['7'], 18],
    ['septieme', ['7'], 18],
    ['sus4', ['sus4'], 18],
    ['maj7', ['maj7'], 18],
    ['9', ['9'], 18],
    ['add9', ['add9'], 12],
  ])('lists every root once before any root twice: %j', (text, firstQualities, count) => {
    const found = k49ChordMatches(text);
    expect(found).toHaveLength(count);
    expect(found.slice(0, 12).map((chord) => chord.root)).toEqual(ROOTS.map((_, root) => root));
    expect(new Set(found.slice(0, 12).map((chord) => chord.quality))).toEqual(new Set(firstQualities));
  });

  it('takes a family root by root in the quality order', () => {
    expect(names('septième').slice(0, 3)).toEqual(['Do7', 'Do♯7', 'Ré7']);
    expect(names('septième').slice(12, 14)).toEqual(['Domaj7', 'Do♯maj7']);
  });

  it('spells the labels by the key, and a typed flat as written', () => {
    setTonic(5);
    expect(names('si♭m6')).toEqual(['Si♭m6']);
    setTonic(0);
    expect(names('si♭m6')).toEqual(['Si♭m6']);
    expect(names('la♯m6')).toEqual(['La♯m6']);
  });

  it('finds a displayed name from either side of the middle dot', () => {
    expect(names('Sim7♭5 · Bm7♭5')).toEqual(['Sim7♭5']);
    expect(names('Fa♯m(maj7) · F#m(maj7)')).toEqual(['Fa♯m(maj7)']);
  });
});
