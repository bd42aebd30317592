import { describe, expect, it } from 'vitest';
import { QUICK22_ENTRIES, quick22Filter } from './quick-entries';

const names = (query: string) => quick22Filter(QUICK22_ENTRIES, query).map((e) => e.name);

describe('quick-access search', () => {
  it.each([
    ['', QUICK22_ENTRIES.map((e) => e.name)],
    ['  MÉTRONOME ', ['Coach']],
    ['Intervalles', ['Oreille musicale']],
    ['guitar m', ['Guitar Master']],
    ['wav', ['Sound Studio', 'Song Arranger']],
    ['ÉCOUTE', []],
    ['bibliothèque', ['Bibliothèque', 'Bibliothèque Guitar Lab']],
    ['accords', ['Apprendre', 'Guitar Lab', 'Bibliothèque']],
    ['gammes', ['Apprendre', 'Parcours de gammes', 'Bibliothèque']],
    ['projets', ['Bibliothèque Guitar Lab']],
  ])('%j', (query, expected) => {
    expect(names(query)).toEqual(expected);
  });

  it('opens the chord reference from the entry named as in the sidebar', () => {
    expect(QUICK22_ENTRIES.find((e) => e.name === 'Bibliothèque')?.go).toEqual({ target: 'reference' });
  });

  it('searches name and hint as one text', () => {
    expect(names('accordeur microphone')).toEqual(['Accordeur']);
  });
});
