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
    ['more strings than fingers', [2, 3, 4, 5, 6, 7], [1, 2, 3, 4, 4, 4], null],
    ['a partial barre', [x, 5, 7, 7, 5, x], [x, 1, 2, 3, 1, x], { fret: 5, first: 1, last: 4 }],
    ['nothing fretted', [0, x, 0, 0, x, 0], [x, x, x, x, x, x], null],
  ])('%s', (_, shape, fingers, barre) => {
    expect(fretting(shape)).toEqual({ fingers, barre });
  });
});
