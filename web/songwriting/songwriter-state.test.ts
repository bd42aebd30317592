import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { projectPart } from '../composer/project-parts';
import { setSongPlan } from '../composer/song-state';
import { loadShippedConfig } from '../theory/config-fixture';
import { StorageRefusedError } from '../core/storage';
import { fakeStorage } from '../theory/storage-fixture';
import { connectSongwriterView, songwriter, swRestore, SW_KEY, SW_NOT_SAVED } from './songwriter-state';

beforeAll(loadShippedConfig);
afterEach(() => vi.unstubAllGlobals());

function useStorage(refuseWrites = false) {
  const storage = fakeStorage({}, refuseWrites);
  vi.stubGlobal('localStorage', storage);
  const said: string[] = [];
  connectSongwriterView((message) => said.push(message), () => {});
  return { storage, said };
}

describe('restoring the song', () => {
  it.each([
    ['a record with sections', { title: 'A', sections: [{ type: 'pont' }] }, undefined, 'A', ['pont']],
    ['an older project with composer sections', undefined, { couplet: [{ root: 0, quality: 'maj' }] }, 'Vieux', ['couplet']],
    ['nothing usable', { title: 'sans sections' }, 'x', 'Ma nouvelle chanson', ['couplet']],
  ])('from %s', (_, record, oldSections, title, types) => {
    const { storage } = useStorage();
    setSongPlan(['couplet']);
    expect(swRestore(record, oldSections, 'Vieux')).toBe(true);
    expect(songwriter.title).toBe(title);
    expect(songwriter.sections.map((s) => s.type)).toEqual(types);
    expect(JSON.parse(storage.data.get(SW_KEY)!).title).toBe(title);
  });

  it('says so when storage refuses the song, and a project load then fails so it can roll back', () => {
    const { said } = useStorage(true);
    expect(swRestore({ title: 'B', sections: [] })).toBe(false);
    expect(said).toEqual([SW_NOT_SAVED]);
    expect(songwriter.title).toBe('B');
    expect(() => projectPart('writer').restore({ title: 'C', sections: [] }, {})).toThrow(StorageRefusedError);
  });

  it('saves into a project a cleaned copy', () => {
    useStorage();
    swRestore({ title: 'D', sections: [{ type: 'solo', lyrics: '[Am]x' }] });
    expect(projectPart('writer').save()).toMatchObject({ title: 'D', sections: [{ type: 'solo', lyrics: '[Am]x' }] });
  });
});
