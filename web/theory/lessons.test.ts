import { afterEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { k482ChordName } from './names';
import { setNotation } from './notation';
import { noteOfChord } from './tone-spelling';
import {
  catalogCountText, filterLessons, GROUP_NAMES, LESSONS, quizChoices, quizInfo, scoreText, stringsText, type GroupFilter,
} from './lessons';

loadShippedConfig();
const displayed = (item: (typeof LESSONS)[number]) => k482ChordName(item);

afterEach(() => {
  setTonic(0);
  setMode('major');
  setNotation('both');
});

describe('catalogue', () => {
  it('holds 32 lessons, 8 per group, each quality known to the theory data', () => {
    const config = loadShippedConfig();
    expect(LESSONS).toHaveLength(32);
    for (const group of Object.keys(GROUP_NAMES)) expect(LESSONS.filter((l) => l.group === group)).toHaveLength(8);
    for (const item of LESSONS) expect(Object.keys(config.formulas)).toContain(item.quality);
  });
});

describe('quiz', () => {
  it.each<[number, number, string, number[]]>([
    // index, answer, word, choices after rotation
    [0, 4, 'tierce majeure', [4, 0, 1, 2]],
    [5, 0, 'tierce mineure', [9, 10, 11, 0]],
    [8, 7, 'septième mineure', [7, 9, 10, 11]],
    [21, 11, 'quinte', [4, 5, 6, 11]],
    [23, 2, 'neuvième (même note à l’octave)', [3, 2, 0, 1]],
    [17, 2, 'quarte', [9, 10, 11, 2]],
  ])('lesson %i asks for %i (%s)', (index, answer, word, choices) => {
    expect(quizInfo(LESSONS[index])).toEqual({ answer, word });
    expect(quizChoices(index)).toEqual(choices);
  });

  it.each<[number, string, string[]]>([
    [30, 'Si♭ majeur', ['Si', 'Do', 'Ré', 'Si♭']],
    [12, 'Do 7', ['Si♭', 'Do', 'Do♯', 'Ré']],
  ])('names the answers of lesson %i (%s) as the chord spells them', (index, _, names) => {
    setNotation('fr');
    expect(quizChoices(index).map((pc) => noteOfChord(LESSONS[index], pc))).toEqual(names);
    expect(k482ChordName(LESSONS[index])).toBe(index === 30 ? 'Si♭' : 'Do7');
  });

  it('falls back on the third for a quality without its own question', () => {
    expect(quizInfo({ root: 2, quality: 'dim' })).toEqual({ answer: 6, word: 'tierce' });
  });

  it('always offers four different notes, the right one among them', () => {
    LESSONS.forEach((item, i) => {
      const choices = quizChoices(i);
      expect(new Set(choices).size).toBe(4);
      expect(choices).toContain(quizInfo(item).answer);
    });
  });
});

describe('catalogue filter', () => {
  const labels = (group: GroupFilter, query: string) => filterLessons(group, query, displayed).map((i) => LESSONS[i].label);

  it.each<[GroupFilter, string, string[]]>([
    ['tous', 'am7', ['La mineur 7']],
    ['essentiels', 'am7', []],
    ['tous', '  SUS4 ', ['La sus4', 'Ré sus4', 'Mi sus4']],
    ['tous', 'bbm', []],
    ['tous', 'bb', ['Si♭ majeur']],
    ['tous', 'a#', ['Si♭ majeur']],
    ['barres', 'barré en case 2', ['Si mineur', 'Fa♯ mineur', 'Si majeur']],
  ])('%s / %j', (group, query, expected) => expect(labels(group, query)).toEqual(expected));

  it('shows a whole group for an empty search', () => {
    expect(filterLessons('septiemes', '', displayed)).toEqual([8, 9, 10, 11, 12, 13, 14, 15]);
    expect(filterLessons('tous', ' ', displayed)).toHaveLength(32);
  });

  it('finds the displayed name in the current notation', () => {
    setNotation('fr');
    try {
      expect(labels('tous', 'lam7')).toEqual(['La mineur 7']);
    } finally {
      setNotation('both');
    }
  });
});

describe('texts', () => {
  it.each<[number, string, string]>([
    [0, '0 accord affiché sur 32', '0 accord maîtrisé sur 32'],
    [1, '1 accord affiché sur 32', '1 accord maîtrisé sur 32'],
    [8, '8 accords affichés sur 32', '8 accords maîtrisés sur 32'],
  ])('%i', (n, catalog, score) => {
    expect(catalogCountText(n)).toBe(catalog);
    expect(scoreText(n)).toBe(score);
  });

  it.each<[(number | null)[], number, string]>([
    [[null, 3, 2, 0, 1, 0], 0, '× · 3 · 2 · ○ · 1 · ○'],
    [[null, 1, 3, 3, 3, 1], 2, '× · 3 · 5 · 5 · 5 · 3'],
    [[0, 0, 0, 0, 0, 0], 5, '○ · ○ · ○ · ○ · ○ · ○'],
  ])('strings of %j with capo %i', (shape, capo, text) => expect(stringsText(shape, capo)).toBe(text));
});
