// The refusals of a full progression and which edits stop playback. Without the page's views only
// the status lines are touched, so a stub document that records their texts is enough.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { registerPlayerStop } from '../audio/players';
import { setMode, setSeventh, setTonic } from '../theory/key-state';
import {
  addChord, changeLength, changeMode, changeSevenths, changeTonic, choosePreset, clear, k34AddRest, moveLeft, moveRight,
  removeAt, transpose22, undo,
} from './actions';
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
    expect(lines.get('saveStatus')?.textContent).toEqual(status);
    expect(lines.get('k497AddStatus')?.textContent).toBe(addStatus);
  });
});

describe('which edits stop playback', () => {
  let stops = 0;
  registerPlayerStop(() => stops++);
  const three = () => setProg([0, 7, 9].map((root) => ({ root, quality: 'maj', beats: 4 })));

  // [operation, progression before, stops playback, status afterwards ('' = untouched)]
  it.each<[string, () => void, () => void, boolean, string]>([
    ['adding a chord', three, () => addChord({ root: 5, quality: 'maj' }), false, ''],
    ['a quick add', three, () => k497QuickAddChord({ root: 5, quality: 'maj' }), false, ''],
    ['adding a rest', three, k34AddRest, true, '𝄽 Silence ajouté : règle sa durée puis déplace-le entre les accords avec les flèches.'],
    ['a new length', three, () => changeLength(1, 0.5), true, '✓ Sol · G : 0,5 temps (lecture et WAV synchronisés).'],
    ['← on the first entry', three, () => moveLeft(0), true, ''],
    ['→ on the last entry', three, () => moveRight(2), true, ''],
    ['×', three, () => removeAt(1), true, ''],
    ['↶ Annuler', three, undo, true, ''],
    ['Effacer', three, clear, true, ''],
    ['a preset', three, () => choosePreset('0'), true, ''],
    ['a transposition', three, () => transpose22(-1), true, '✓ Progression transposée de −1 demi-ton. Nouvelle tonalité : Si (B). Les sections déjà enregistrées ne sont pas modifiées.'],
    ['a transposition of nothing', () => setProg([]), () => transpose22(1), false, 'Ajoute des accords à la progression avant de la transposer.'],
    ['a key change', three, () => changeTonic('2'), false, ''],
    ['a mode change', three, () => changeMode('minor'), false, ''],
    ['a harmonisation change', three, () => changeSevenths('1'), false, ''],
  ])('%s', (_, before, run, stopsPlayback, status) => {
    setTonic(0);
    setMode('major');
    setSeventh(false);
    before();
    for (const id of ['saveStatus', 'k497AddStatus']) lines.set(id, { textContent: '' });
    stops = 0;
    run();
    expect(stops > 0).toBe(stopsPlayback);
    expect(lines.get('saveStatus')?.textContent).toEqual(status);
  });
});
