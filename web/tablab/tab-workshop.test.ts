import { describe, expect, it } from 'vitest';
import { tab31PageFor } from './tab-workshop';

describe('workshop neck page', () => {
  it.each([
    [null, 13, 13], [5, 0, 0], [12, 0, 0], [13, 0, 13], [24, 13, 13], [12, 13, 0], [3, 13, 0], [15, 13, 13],
  ])('fret %s on page %s shows page %s', (fret, page, want) => {
    expect(tab31PageFor(fret, page)).toBe(want);
  });
});
