import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { fakeStorage } from './storage-fixture';

const KEY = 'vonka49.chordFavorites.v1';

/** A fresh page: the favourites are read when the module loads. */
async function page(stored?: unknown, refuseWrites = false) {
  vi.resetModules();
  const storage = fakeStorage(stored === undefined ? {} : { [KEY]: JSON.stringify(stored) }, refuseWrites);
  vi.stubGlobal('localStorage', storage);
  const favourites = await import('./favourites');
  return { favourites, storage };
}

describe('chord favourites', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each<[string, unknown, string[]]>([
    ['nothing stored', undefined, []],
    ['not a list', { '0:maj': true }, []],
    ['ids rebuilt whole, root included', ['9:min', '09:min', '12:maj', '9.5:min', '9abc', ' 7:7', '-1:maj', 7, null, '11:m7b5'], ['9:min', '11:m7b5']],
    ['duplicates', ['0:maj', '0:maj', '2:7'], ['0:maj', '2:7']],
    ['more than 120', Array.from({ length: 200 }, (_, i) => `${i % 12}:q${i}`), Array.from({ length: 120 }, (_, i) => `${i % 12}:q${i}`)],
  ])('reads %s', async (_, stored, expected) => {
    const { favourites } = await page(stored);
    expect(favourites.k49Favs).toEqual(expected);
  });

  it('shows only ids whose quality is known', async () => {
    const { favourites } = await page(['4:zzz', '4:min']);
    (await import('../core/config')).setConfig(loadShippedConfig());
    expect(favourites.favouriteChords()).toEqual([{ root: 4, quality: 'min' }]);
  });

  it('puts a new favourite first, removes it on the second press, keeps 120', async () => {
    const full = Array.from({ length: 120 }, (_, i) => `${i % 12}:q${i}`);
    const { favourites, storage } = await page(full);
    expect(favourites.toggleFavourite({ root: 9, quality: 'min' })).toBe(true);
    expect(favourites.k49Favs).toHaveLength(120);
    expect(favourites.k49Favs[0]).toBe('9:min');
    expect(JSON.parse(storage.data.get(KEY)!)[0]).toBe('9:min');
    favourites.toggleFavourite({ root: 9, quality: 'min' });
    expect(favourites.isFavourite({ root: 9, quality: 'min' })).toBe(false);
    expect(favourites.k49Favs).toEqual(full.slice(0, 119));
  });

  it('tells when storage refused the list', async () => {
    const { favourites } = await page(undefined, true);
    expect(favourites.toggleFavourite({ root: 0, quality: 'maj' })).toBe(false);
  });
});
