import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeStorage } from './storage-fixture';

/** A fresh page: the capo module reads storage when it loads. */
async function page(initial: Record<string, string> = {}) {
  vi.resetModules();
  const storage = fakeStorage(initial);
  vi.stubGlobal('localStorage', storage);
  const capo = await import('./capo');
  const hooks = await import('../core/hooks');
  const players = await import('../audio/players');
  const calls = { stop: 0, redraw: 0, panel: 0 };
  players.registerPlayerStop(() => calls.stop++);
  hooks.capoRedraw.add(() => calls.redraw++);
  capo.capoPanelRefresh.add(() => calls.panel++);
  return { capo, storage, calls };
}

describe('capo', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([['5', 5], ['12', 12], ['13', 0], ['-1', 0], ['2.5', 0], ['abc', 0], ['', 0]])(
    'starts from a stored %j as %i', async (stored, expected) => {
      const { capo } = await page({ 'vonka.capo': stored });
      expect(capo.capo).toBe(expected);
    },
  );

  it('stops playback, stores, refreshes and redraws on a change', async () => {
    const { capo, storage, calls } = await page();
    expect(capo.setCapo('3')).toBe(true);
    expect(capo.capo).toBe(3);
    expect(storage.data.get('vonka.capo')).toBe('3');
    expect(storage.data.get('vonka.capoLastActive')).toBe('3');
    expect(calls).toEqual({ stop: 1, redraw: 1, panel: 1 });
    capo.setCapo(0);
    expect(storage.data.get('vonka.capo')).toBe('0');
    expect(storage.data.get('vonka.capoLastActive')).toBe('3');
  });

  it('only refreshes the panel when the value is already set', async () => {
    const { capo, calls } = await page({ 'vonka.capo': '4' });
    capo.setCapo(4);
    expect(calls).toEqual({ stop: 0, redraw: 0, panel: 1 });
  });

  it.each<[unknown, number, number]>([
    [-1, 0, 0], [13, 12, 12], [99, 0, 12], ['x', 5, 0], [null, 5, 0], [7.9, 0, 7], [Infinity, 0, 12], [-Infinity, 5, 0],
  ])('setCapo(%j) from %i gives %i', async (value, from, expected) => {
    const { capo } = await page({ 'vonka.capo': String(from) });
    capo.setCapo(value);
    expect(capo.capo).toBe(expected);
  });

  it.each([[undefined, 1], ['0', 1], ['7', 7], ['40', 12], ['junk', 1]])(
    'turns back on at the last active fret %j → %i', async (stored, fret) => {
      const { capo } = await page(stored === undefined ? {} : { 'vonka.capoLastActive': stored });
      expect(capo.capoLastActive()).toBe(fret);
    },
  );

  it('keeps a chord at its sounding pitch and moves only the shape root', async () => {
    const { capo } = await page({ 'vonka.capo': '5' });
    expect(capo.capoRoot({ root: 0, quality: 'maj' })).toBe(7);
  });

  it('writes the hints for the header panel', async () => {
    const { capo } = await page();
    expect(capo.capoHint(2)).toEqual('Capo case 2 : les formes sont transposées. Les accords restent à leur hauteur réelle.');
    expect(capo.capoHint(0)).toEqual('Sans capodastre : les accords se jouent avec leurs formes habituelles.');
    expect(capo.capoBootHint(4)).toEqual('Capodastre case 4 : formes transposées, accords joués à leur hauteur réelle.');
    expect(capo.capoBootHint(0)).toEqual('Sans capodastre : positions habituelles.');
    expect(capo.capoLoadHint(3)).toEqual('Capodastre case 3. Les noms d’accords restent à leur hauteur réelle.');
    expect(capo.capoLoadHint(0)).toEqual('Sans capodastre : positions habituelles.');
  });
});
