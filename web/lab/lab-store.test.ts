import { afterEach, describe, expect, it, vi } from 'vitest';
import { backupFlush } from '../core/hooks';
import { projectPart } from '../composer/project-parts';
import { cleanerFor } from '../core/storage';
import { fakeStorage } from '../theory/storage-fixture';
import { LAB_KEY } from './lab-tables';
import { labDefaultState } from './lab-state';
import { labPersist, labState } from './lab-store';

afterEach(() => vi.unstubAllGlobals());

function useStorage(initial: Record<string, string> = {}, refuseWrites = false) {
  const storage = fakeStorage(initial, refuseWrites);
  vi.stubGlobal('localStorage', storage);
  return storage;
}

describe('the lab in project files and backups', () => {
  it('restores a project’s lab cleaned, stores it, and saves it back', () => {
    const storage = useStorage();
    projectPart('lab').restore({ key: 7, scale: 'blues', builder: 'x', favorites: [{ shape: [0, 2, 2, 1, 0, 0], id: 'forged' }] }, {});
    const expected = { ...labDefaultState(), key: 7, scale: 'blues', favorites: [{ shape: [0, 2, 2, 1, 0, 0], capo: 0, label: 'Doigté', id: '0-2-2-1-0-0_0' }] };
    expect(JSON.parse(storage.data.get(LAB_KEY)!)).toEqual(expected);
    expect(projectPart('lab').save()).toEqual(expected);
  });

  it('leaves the stored record untouched when a project changes nothing', () => {
    useStorage();
    projectPart('lab').restore({ key: 3 }, {});
    const storage = useStorage({ [LAB_KEY]: 'as stored' });
    projectPart('lab').restore({ key: 3 }, {});
    expect(storage.data.get(LAB_KEY)).toBe('as stored');
  });

  it('warns on a refused write and writes again before a backup', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    useStorage({}, true);
    labState.key = 9;
    expect(labPersist()).toBe(false);
    expect(warn).toHaveBeenCalledWith('Guitar Lab: espace local insuffisant');
    const storage = useStorage();
    backupFlush.run();
    expect(JSON.parse(storage.data.get(LAB_KEY)!).key).toBe(9);
    const untouched = useStorage();
    backupFlush.run();
    expect(untouched.data.has(LAB_KEY)).toBe(false);
    warn.mockRestore();
  });

  it('cleans the lab record and the library through the shared registry', async () => {
    await import('./library-view');
    expect(cleanerFor(LAB_KEY)?.({ key: 40 })).toEqual(labDefaultState());
    expect(cleanerFor('vonka.library.2.0')?.([{ name: 'x' }])).toEqual([]);
  });
});
