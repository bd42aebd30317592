import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeStorage } from '../theory/storage-fixture';
import { cleanLessonProgress } from './lesson-progress';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.resetModules();
});

/** The module as a fresh page load sees it, over the given storage. */
async function loadWith(storage: ReturnType<typeof fakeStorage>) {
  vi.stubGlobal('localStorage', storage);
  vi.resetModules();
  return import('./lesson-progress');
}

describe('cleanLessonProgress', () => {
  it.each<[unknown, number[]]>([
    [[3, 3.5, 40, 'x', 7], [3, 7]],
    [[31, 0, -1, 31, null], [31, 0]],
    [{ 0: 1 }, []],
    ['[1]', []],
    [null, []],
  ])('%j', (raw, expected) => expect(cleanLessonProgress(raw)).toEqual(expected));
});

describe('stored progress', () => {
  it('restores the cleaned set, and an unreadable record as no progress', async () => {
    let progress = await loadWith(fakeStorage({ 'vonka.learn.progress': '[3, 3.5, 40, "x", 7]' }));
    expect([0, 3, 7].map(progress.lessonDone)).toEqual([false, true, true]);
    expect(progress.masteredCount()).toBe(2);

    progress = await loadWith(fakeStorage({ 'vonka.learn.progress': '[1, 2' }));
    expect(progress.masteredCount()).toBe(0);
  });

  it('appends a mastered lesson once, in mastering order', async () => {
    const storage = fakeStorage({ 'vonka.learn.progress': '[5]' });
    const progress = await loadWith(storage);
    expect(progress.markMastered(2)).toBe(true);
    expect(progress.markMastered(2)).toBe(true);
    expect(storage.data.get('vonka.learn.progress')).toBe('[5,2]');
  });

  it('reports a refused write and keeps the lesson for the visit', async () => {
    const progress = await loadWith(fakeStorage({}, true));
    expect(progress.markMastered(4)).toBe(false);
    expect(progress.lessonDone(4)).toBe(true);
  });
});
