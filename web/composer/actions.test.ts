// The three refusals of a full progression, each on its own status line. Only status lines are
// touched on that path, so a stub document that records their texts is enough.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { addChord, k34AddRest } from './actions';
import { k497QuickAddChord } from './quick-add';
import { MAX_PROG, prog, setProg } from './state';

loadShippedConfig();

const lines = new Map<string, { textContent: string }>();
const stub = { getElementById: (id: string) => (id === 'saveStatus' || id === 'k497AddStatus' ? lines.get(id) : null) };

beforeAll(() => {
  (globalThis as { document?: unknown }).document = stub;
});
afterAll(() => {
  delete (globalThis as { document?: unknown }).document;
});

describe('a full progression', () => {
  beforeEach(() => {
    for (const id of ['saveStatus', 'k497AddStatus']) lines.set(id, { textContent: '' });
    setProg(Array.from({ length: MAX_PROG }, (_, i) => ({ root: i % 12, quality: 'maj', beats: 4 })));
  });

  it.each<[string, () => void, string, string]>([
    ['a chord', () => addChord({ root: 9, quality: 'min' }), 'Maximum : 24 éléments par progression.', ''],
    ['a rest', k34AddRest, 'Maximum : 24 accords ou silences.', ''],
    ['a quick add', () => k497QuickAddChord({ root: 9, quality: 'min' }), 'Maximum : 24 éléments par progression.', 'La progression est limitée à 24 éléments.'],
  ])('refuses %s', (_, run, status, addStatus) => {
    const before = prog;
    run();
    expect(prog).toBe(before);
    expect(lines.get('saveStatus')?.textContent).toBe(status);
    expect(lines.get('k497AddStatus')?.textContent).toBe(addStatus);
  });
});
