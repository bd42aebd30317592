import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { projectPart } from '../composer/project-parts';
import { cleanerFor, StorageRefusedError } from '../core/storage';
import { loadShippedConfig } from '../theory/config-fixture';
import { fakeStorage } from '../theory/storage-fixture';
import { arr32Demo, ARR32_KEY } from './arranger-model';
import { arr32Load, arr32Project, arr32Save, arr32Selected, arr32Select, ARR32_NOT_SAVED, connectArrangerView } from './arranger-state';

beforeAll(loadShippedConfig);
afterEach(() => vi.unstubAllGlobals());

function useStorage(initial: Record<string, string> = {}, refuseWrites = false) {
  const storage = fakeStorage(initial, refuseWrites);
  vi.stubGlobal('localStorage', storage);
  const said: string[] = [];
  const stops: number[] = [];
  connectArrangerView({ status: (message) => said.push(message), render: () => {}, stop: () => stops.push(1) });
  return { storage, said, stops };
}

describe('the stored project', () => {
  it.each([
    ['nothing stored', {}, 3],
    ['text that is not JSON', { [ARR32_KEY]: '{oops' }, 3],
    ['a timeline the user emptied', { [ARR32_KEY]: JSON.stringify({ title: 'Vide', sections: [] }) }, 0],
    ['a stored timeline, cleaned', { [ARR32_KEY]: JSON.stringify({ bpm: 250, sections: [{ repeats: 0 }, 'x'] }) }, 1],
  ])('loads %s', (_, initial, sections) => {
    useStorage(initial);
    arr32Load();
    expect(arr32Project.sections).toHaveLength(sections);
    if (sections === 1) expect([arr32Project.bpm, arr32Project.sections[0].repeats]).toEqual([200, 1]);
  });

  it('says so when storage refuses the project, which stays in memory, and a project load then fails', () => {
    const { said } = useStorage({}, true);
    arr32Load();
    arr32Project.title = 'Gardé';
    expect(arr32Save()).toBe(false);
    expect(said).toEqual([ARR32_NOT_SAVED]);
    expect(arr32Project.title).toBe('Gardé');
    expect(() => projectPart('arranger').restore({ title: 'Autre' }, {})).toThrow(StorageRefusedError);
  });

  it('round-trips through a project file: stops playback, cleans, stores and selects the first section', () => {
    const { storage, stops } = useStorage();
    arr32Load();
    arr32Select(2);
    projectPart('arranger').restore({ ...arr32Demo(), title: 'Ouvert', lead: 500 }, {});
    expect(stops).toHaveLength(1);
    expect(arr32Selected).toBe(0);
    expect(JSON.parse(storage.data.get(ARR32_KEY)!)).toMatchObject({ title: 'Ouvert', lead: 100 });
    expect(projectPart('arranger').save()).toEqual(arr32Project);
    expect(cleanerFor(ARR32_KEY)?.({ sections: 'x' })).toMatchObject({ sections: [] });
  });
});
