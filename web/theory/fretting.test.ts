import { describe, expect, it } from 'vitest';
import { fretting } from './fretting';

const x = null;

describe('fretting', () => {
  it.each<[string, (number | null)[], (number | null)[], { fret: number; first: number; last: number } | null]>([
    ['open Do', [x, 3, 2, 0, 1, 0], [x, 3, 2, x, 1, x], null],
    ['barred Fa', [1, 3, 3, 2, 1, 1], [1, 3, 4, 2, 1, 1], { fret: 1, first: 0, last: 5 }],
    ['barred Si', [x, 2, 4, 4, 4, 2], [x, 1, 2, 3, 4, 1], { fret: 2, first: 1, last: 5 }],
    // An open string forbids the barre, even with two strings on the lowest fret.
    ['open La', [x, 0, 2, 2, 2, 0], [x, x, 1, 2, 3, x], null],
    ['one string on the lowest fret', [x, x, 3, 5, 5, 5], [x, x, 1, 2, 3, 4], null],
    // One finger lies across the strings of a fret when the hand has no finger left for each.
    ['a second, smaller barre', [x, 3, 5, 5, 5, 5], [x, 1, 2, 2, 2, 2], null],
    ['augmented E-form', [8, 11, 10, 9, 9, 8], [1, 4, 3, 2, 2, 1], { fret: 8, first: 0, last: 5 }],
    ['across a string fretted higher', [x, 3, 5, 7, 5, 6], [x, 1, 2, 4, 2, 3], null],
    // A barre never presses a muted string: it stops at the run of played strings.
    ['diminished E-form', [7, 8, 9, 7, x, 7], [1, 3, 4, 1, x, 2], { fret: 7, first: 0, last: 3 }],
    ['barre beside a muted string', [5, 5, 7, 7, x, 5], [1, 1, 3, 4, x, 2], { fret: 5, first: 0, last: 1 }],
    ['a partial barre', [x, 5, 7, 7, 5, x], [x, 1, 2, 3, 1, x], { fret: 5, first: 1, last: 4 }],
    ['nothing fretted', [0, x, 0, 0, x, 0], [x, x, x, x, x, x], null],
  ])('%s', (_, shape, fingers, barre) => {
    expect(fretting(shape)).toEqual({ fingers, barre });
  });

  it.each<[string, (number | null)[]]>([
    ['more strings than fingers', [2, 3, 4, 5, 6, 7]],
    ['strings of one fret apart, a muted string between them', [3, 4, 5, x, 5, 6]],
    ['five fingers of frets', [x, 1, 2, 3, 4, 5]],
  ])('finds no hand for %s', (_, shape) => expect(fretting(shape)).toBeNull());
});
