import { afterEach, describe, expect, it, vi } from 'vitest';
import { readFlag, readStored, writeStored } from './storage';

function fakeStorage(entries: Record<string, string>, failing: { get?: boolean; set?: boolean } = {}): Storage {
  const map = new Map(Object.entries(entries));
  return {
    getItem: (key: string) => {
      if (failing.get) throw new Error('denied');
      return map.get(key) ?? null;
    },
    setItem: (key: string, value: string) => {
      if (failing.set) throw new DOMException('full', 'QuotaExceededError');
      map.set(key, value);
    },
    removeItem: (key: string) => void map.delete(key),
    clear: () => map.clear(),
    key: (i: number) => [...map.keys()][i] ?? null,
    get length() {
      return map.size;
    },
  };
}

const positive = (raw: unknown) => {
  if (typeof raw !== 'number' || raw <= 0) throw new Error('rejected');
  return raw;
};

afterEach(() => vi.unstubAllGlobals());

describe('stored settings', () => {
  it.each([
    ['a clean value', { k: '5' }, {}, 5],
    ['an absent key', {}, {}, 1],
    ['unparsable JSON', { k: '{oops' }, {}, 1],
    ['a value the cleaner rejects', { k: '-3' }, {}, 1],
    ['storage that throws on read', { k: '5' }, { get: true }, 1],
  ])('read of %s', (_, entries, failing, expected) => {
    vi.stubGlobal('localStorage', fakeStorage(entries, failing));
    expect(readStored('k', positive, 1)).toBe(expected);
  });

  it('reads flags only as "true" or "false"', () => {
    vi.stubGlobal('localStorage', fakeStorage({ a: 'true', b: 'false', c: 'yes' }));
    expect([readFlag('a', false), readFlag('b', true), readFlag('c', true), readFlag('d', false)]).toEqual([true, false, true, false]);
  });

  it('tells the caller whether a write landed', () => {
    vi.stubGlobal('localStorage', fakeStorage({}));
    expect(writeStored('k', { a: 1 })).toBe(true);
    expect(localStorage.getItem('k')).toBe('{"a":1}');
    vi.stubGlobal('localStorage', fakeStorage({}, { set: true }));
    expect(writeStored('k', 1)).toBe(false);
    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;
    expect(writeStored('k', cyclic)).toBe(false);
  });

  it('survives a missing storage', () => {
    vi.stubGlobal('localStorage', undefined);
    expect(readStored('k', positive, 7)).toBe(7);
    expect(writeStored('k', 1)).toBe(false);
  });
});
