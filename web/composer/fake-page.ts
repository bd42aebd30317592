// Test helper: the composer's controls as plain objects and a Map-backed local storage, so the
// project and backup code runs in Node as it does on the page.
import { fakeStorage } from '../theory/storage-fixture';

export const CONTROL_DEFAULTS: Record<string, { value?: string; checked?: boolean }> = {
  beats: { value: '4' },
  coachMood: { value: 'balanced' },
  tonic: { value: '0' },
  mode: { value: 'major' },
  sevenths: { value: '0' },
};

export function installFakePage(initialStorage: Record<string, string> = {}) {
  const controls = new Map(Object.entries(CONTROL_DEFAULTS).map(([id, init]) => [id, { id, textContent: '', ...init }]));
  const storage = fakeStorage(initialStorage);
  Object.assign(globalThis, {
    document: { getElementById: (id: string) => controls.get(id) ?? null },
    localStorage: storage,
  });
  return { controls, storage };
}
