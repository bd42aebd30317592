import { describe, expect, it } from 'vitest';
import { academyMarkDone, academyOverview, academySelect, academyStatus, cleanAcademyState, type AcademyState } from './academy-state';

const state = (over: Partial<AcademyState>): AcademyState => ({ ...cleanAcademyState({}), ...over });

describe('cleaning the stored course', () => {
  it.each([
    ['out of range and repeats', { selected: 14, done: [3, 3, 12, '2'], verified: [3, 0] }, { selected: 10, done: [3], verified: [3], instrument: 'acoustique' }],
    ['verified outside done or on unchecked lessons', { selected: 2.5, done: [0, 10, 8, 5], verified: [0, 10, 5, 6, 8, 5] }, { selected: 0, done: [0, 10, 8, 5], verified: [5, 8], instrument: 'acoustique' }],
    ['negative lesson, electric guitar', { selected: -3, done: 'x', verified: null, instrument: 'electrique' }, { selected: 0, done: [], verified: [], instrument: 'electrique' }],
    ['unknown guitar type', { instrument: 'basse' }, { selected: 0, done: [], verified: [], instrument: 'acoustique' }],
    ['a list', [1, 2], { selected: 0, done: [], verified: [], instrument: 'acoustique' }],
    ['a number', 7, { selected: 0, done: [], verified: [], instrument: 'acoustique' }],
    ['null', null, { selected: 0, done: [], verified: [], instrument: 'acoustique' }],
  ])('%s', (_, raw, expected) => {
    expect(cleanAcademyState(raw)).toEqual(expected);
  });

  it('keeps the order of completion and drops unknown fields', () => {
    expect(cleanAcademyState({ selected: 8, done: [8, 2, 1], verified: [8, 1], extra: true })).toEqual({
      selected: 8, done: [8, 2, 1], verified: [8, 1], instrument: 'acoustique',
    });
  });
});

describe('progress', () => {
  it('completing keeps the lesson open and records practised or verified once', () => {
    let s = academySelect(state({}), 3);
    s = academyMarkDone(s, false);
    expect([s.selected, s.done, s.verified, academyStatus(s, 3)]).toEqual([3, [3], [], 'done']);
    s = academyMarkDone(s, true);
    s = academyMarkDone(s, true);
    expect([s.selected, s.done, s.verified, academyStatus(s, 3)]).toEqual([3, [3], [3], 'verified']);
  });

  it.each([
    [[], '0 / 11 leçons pratiquées', 0, 'À poursuivre : Bienvenue, guitariste !'],
    [[3], '1 / 11 leçons pratiquées', 9, 'À poursuivre : Bienvenue, guitariste !'],
    [[0, 1, 2], '3 / 11 leçons pratiquées', 27, 'À poursuivre : Ma première note : La2'],
    [[...Array(11).keys()], '11 / 11 leçons pratiquées', 100, 'Toutes les leçons sont pratiquées. Tu peux les revoir.'],
  ])('overview of done %j', (done, text, percent, hint) => {
    expect(academyOverview(state({ done }))).toEqual({ text, percent, hint });
  });

  it.each([[-4, 0], [99, 10], [Number.NaN, 0], [4.7, 4]])('selecting %s opens lesson %s', (index, expected) => {
    expect(academySelect(state({}), index).selected).toBe(expected);
  });
});
