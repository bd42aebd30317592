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

describe('k49ChordMatches', () => {
  it.each<[string, string[]]>([
    ['lam', ['Lam']],
    ['lam7', ['Lam7']],
    ['  LA MINEUR ', ['Lam']],
    ['fa dièse m7', ['Fa♯m7']],
    ['Lam · Am', ['Lam']],
    ['xyz', []],
    ['', []],
    ['   ', []],
  ])('%j', (text, expected) => expect(names(text)).toEqual(expected));

  it('finds a family by its label, accents or not, root by root in the quality order', () => {
    const found = names('septième');
    expect(found).toHaveLength(18);
    expect(found.slice(0, 3)).toEqual(['Do7', 'Domaj7', 'Dom7']);
    expect(names('septieme')).toEqual(found);
  });

  it('reads a lone 9 as a substring of the names, not as a chord', () => {
    const found = k49ChordMatches('9');
    expect(found).toHaveLength(18);
    expect(found.slice(0, 5)).toEqual(['9', 'add9', 'm9', 'maj9', '7b9'].map((quality) => ({ root: 0, quality })));
    expect(found[17]).toEqual({ root: 3, quality: 'm9' });
  });

  it('spells the labels by the key: Si♭ exists only in a flat key', () => {
    setTonic(5);
    expect(names('si♭m6')).toEqual(['Si♭m6']);
    setTonic(0);
    expect(names('si♭m6')).toEqual([]);
  });

  it('finds a displayed name the parser cannot read from either side of the middle dot', () => {
    expect(names('Sim7♭5 · Bm7♭5')).toEqual(['Sim7♭5']);
  });
});
