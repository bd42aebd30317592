import { describe, expect, it } from 'vitest';
import { tab26PresetRiff } from './tab-library-starters';
import { tab31AddPhrase, tab31InsertRefusal, tab31PhrasesClean, type Phrase } from './tab-phrases';

const phrase = (steps: number): Phrase => ({ id: 'p', name: 'Lick', saved: '', steps: tab26PresetRiff('rock').steps.slice(0, steps) });

describe('phrase library', () => {
  it('refuses a 31st phrase and keeps the newest first', () => {
    const thirty = Array.from({ length: 30 }, () => phrase(4));
    expect(tab31AddPhrase(thirty, phrase(8))).toBeNull();
    expect(tab31AddPhrase(thirty.slice(1), phrase(8))?.[0].steps).toHaveLength(8);
  });

  it('cleans stored phrases: first 30, named, 4 to 64 steps, missing id as position', () => {
    const raw = [
      { name: 'Sans id', steps: phrase(4).steps },
      { name: '', steps: phrase(4).steps },
      { name: 'Trop court', steps: phrase(3).steps },
      { id: 'x', name: 'Daté', saved: 'hier', steps: phrase(8).steps },
      ...Array.from({ length: 30 }, () => ({ id: 'late', name: 'Tard', steps: phrase(4).steps })),
    ];
    const clean = tab31PhrasesClean(raw);
    expect(clean.slice(0, 2).map((p) => [p.id, p.name, p.saved])).toEqual([['0', 'Sans id', ''], ['x', 'Daté', '']]);
    expect(clean).toHaveLength(28);
  });

  it('names both sizes when a two-bar phrase meets a one-bar selection', () => {
    expect(tab31InsertRefusal(phrase(8), 1)).toEqual(
      'Choisis 2 mesure(s) dans l’onglet Variantes pour insérer cette phrase (sélection actuelle : 1).');
    expect(tab31InsertRefusal(phrase(8), 2)).toBeNull();
  });
});
