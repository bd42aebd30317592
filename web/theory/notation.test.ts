import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeStorage } from './storage-fixture';

async function freshModules(storage: ReturnType<typeof fakeStorage>) {
  vi.resetModules();
  vi.stubGlobal('localStorage', storage);
  return { notation: await import('./notation'), hooks: await import('../core/hooks') };
}

describe('notation setting', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([['fr', 'fr'], ['en', 'en'], ['both', 'both'], ['"fr"', 'both'], ['EN', 'both']])(
    'reads a stored %s as %s', async (stored, expected) => {
      const { notation } = await freshModules(fakeStorage({ 'vonka482.notation': stored }));
      expect(notation.k482Notation).toBe(expected);
    },
  );

  it('stores the choice as text and redraws the views', async () => {
    const storage = fakeStorage({});
    const { notation, hooks } = await freshModules(storage);
    const redraw = vi.fn();
    hooks.notationRedraw.add(redraw);
    expect(notation.setNotation('en')).toBe(true);
    expect(storage.data.get('vonka482.notation')).toBe('en');
    expect(redraw).toHaveBeenCalledOnce();
  });

  it('reports a refused write but still switches', async () => {
    const { notation } = await freshModules(fakeStorage({}, true));
    expect(notation.setNotation('fr')).toBe(false);
    expect(notation.k482Notation).toBe('fr');
  });
});
