import { describe, expect, it } from 'vitest';
import { nameStartingWith } from './accessible-name';

describe('nameStartingWith', () => {
  it.each([
    ['F#', 'Fa♯4 (F#4), corde 1, case 2', 'F# · Fa♯4 (F#4), corde 1, case 2'],
    ['Fa♯', 'Fa♯4 (F#4), corde 1, case 2', 'Fa♯4 (F#4), corde 1, case 2'],
    ['Fa♯4', 'Fa♯4 (F#4), corde 1, case 2', 'Fa♯4 (F#4), corde 1, case 2'],
    ['Mi', 'Mineur, case 3', 'Mi · Mineur, case 3'],
    ['✎ Insérer', 'Insérer les accords', 'Insérer les accords'],
    ['', 'Corde 1', 'Corde 1'],
    ['○', 'Corde à vide', 'Corde à vide'],
  ])('%s / %s', (visible, detail, name) => {
    expect(nameStartingWith(visible, detail)).toBe(name);
  });
});
