import { beforeEach, describe, expect, it } from 'vitest';
import { playbackSettings } from '../audio/playback-settings';
import { STORAGE_FULL } from '../core/storage';
import { loadShippedConfig } from '../theory/config-fixture';
import { installFakePage } from './fake-page';
import { loadJSON, loadProjectText } from './project-actions';
import { projectJson, vonkaProjectPayload } from './project-payload';
import { realFrets } from './project-sheet';
import { songFileName } from '../core/project-slug';

loadShippedConfig();

/** A project already in its saved form: loading then saving it must give the same text. */
const SAVED = {
  format: 'Vonka',
  version: 14,
  lab: { key: 2, scale: 'minor' },
  tuner: { tuning: 'dropd' },
  writer: { title: 'Chanson', sections: [] },
  mixer: { engine: 'synth', instrument: 'folk', attack: 'natural', guitar: 50, bass: 40, drums: 30, guitarPan: -20, bassPan: 0, drumsPan: 20, ambience: false },
  tonic: 9,
  mode: 'minor',
  seventh: true,
  tempo: 120,
  beats: 2,
  chords: [
    { root: 9, quality: 'min', beats: 4 },
    { rest: true, beats: 2 },
    { root: 5, quality: 'maj7', beats: 0.5 },
  ],
  songSections: {
    couplet: [{ root: 9, quality: 'min', beats: 4 }],
    couplet2: [], couplet3: [{ root: 0, quality: 'maj', beats: 8 }], couplet4: [], couplet5: [], couplet6: [], couplet7: [], couplet8: [],
    refrain: [{ rest: true, beats: 1 }], pont: [],
  },
  songVerseCount: 3,
  songPlan: ['couplet', 'refrain', 'couplet', 'couplet3', 'pont'],
  songTitle: 'Été <b>',
  arranger: { name: 'Arr' },
  capo: 3,
  positions: { '9:min:3': 2, '5:maj7:0': 1 },
  mood: 'tense',
  rhythm: { style: 'ballad', bass: false, drums: true, drumsDuringRests: true, volume: 55, bpm: 120, beats: 2 },
};

const savedText = (changes: Record<string, unknown> = {}) => projectJson({ ...SAVED, ...changes });
const currentText = () => projectJson(vonkaProjectPayload());

function load(text: string) {
  return loadProjectText(text, { confirmed: true });
}

describe('project files', () => {
  let page: ReturnType<typeof installFakePage>;
  beforeEach(() => {
    page = installFakePage();
    load(projectJson({ ...SAVED, chords: [], capo: 0, positions: {}, songTitle: 'Départ' }));
  });

  it('saves what it loaded, field for field and in the same key order', () => {
    expect(load(savedText())).toEqual({ outcome: 'loaded' });
    expect(currentText()).toBe(savedText());
    expect(Object.keys(vonkaProjectPayload())).toEqual(Object.keys(SAVED));
  });

  it.each([
    ['as saved', {}, { tempo: 120, style: 'ballad', bass: false, drums: true, drumsDuringRests: true, volume: 55 }],
    ['with a blank tempo and bad rhythm fields', { tempo: '', rhythm: { style: 'toString', bass: 'no', volume: 500 } },
      { tempo: 90, style: 'folk', bass: true, drums: true, drumsDuringRests: false, volume: 100 }],
    ['with a tempo out of range', { tempo: 400 }, { tempo: 400 }],
  ])('gives the players the playback settings of a file loaded %s, and saves them back', (_, changes, expected) => {
    load(savedText(changes));
    expect(playbackSettings()).toMatchObject(expected);
    const saved = vonkaProjectPayload();
    expect(saved.tempo).toBe(expected.tempo);
    expect(load(projectJson(saved))).toEqual({ outcome: 'loaded' });
    expect(projectJson(vonkaProjectPayload())).toBe(projectJson(saved));
  });

  const REJECTED: [string, string | ((base: Record<string, unknown>) => unknown), string][] = [
    ['not JSON', '{"format":', 'Format incorrect'],
    ['a list', '[]', 'Format incorrect'],
    ['another format', savedText({ format: 'VonkaTabLab' }), 'Format incorrect'],
    ['chords not a list', savedText({ chords: { 0: { root: 0, quality: 'maj' } } }), 'Format incorrect'],
    ['25 entries', savedText({ chords: Array.from({ length: 25 }, () => ({ root: 0, quality: 'maj', beats: 4 })) }), 'Format incorrect'],
    ['tonic as text', savedText({ tonic: '9' }), 'Tonalité invalide'],
    ['tonic 12', savedText({ tonic: 12 }), 'Tonalité invalide'],
    ['unknown mode', savedText({ mode: 'dorian' }), 'Tonalité invalide'],
    ['inherited mode name', savedText({ mode: 'toString' }), 'Tonalité invalide'],
    ['unknown quality', savedText({ chords: [{ root: 0, quality: 'maj' }, { root: 2, quality: 'xyz' }] }), 'Accord ou silence invalide'],
    ['root 12', savedText({ chords: [{ root: 12, quality: 'maj' }] }), 'Accord ou silence invalide'],
    ['rest as text', savedText({ chords: [{ rest: 'true' }] }), 'Accord ou silence invalide'],
  ];

  it.each(REJECTED)('refuses %s and changes nothing', (_, text, reason) => {
    load(savedText());
    const before = currentText();
    const stored = new Map(page.storage.data);
    expect(load(text as string)).toEqual({ outcome: 'refused', reason });
    expect(currentText()).toBe(before);
    expect(page.storage.data).toEqual(stored);
  });

  it.each([
    [15, 12],
    ['2', 0],
    [-1, 0],
    [2.5, 0],
    [7, 7],
  ])('reads capo %j as %i', (capo, expected) => {
    load(savedText({ capo }));
    expect(vonkaProjectPayload().capo).toBe(expected);
  });

  it('keeps only position keys of the form root:quality:capo with an index 0-3', () => {
    load(savedText({ positions: { '3:maj:0': 2, '3:maj': 1, '4:min:0': 4, '__proto__': 1, '10:m7b5:12': 0 } }));
    expect(vonkaProjectPayload().positions).toEqual({ '3:maj:0': 2, '10:m7b5:12': 0 });
  });

  it('gives entries without a length the file length when allowed, else 4', () => {
    load(savedText({ beats: 8, chords: [{ root: 0, quality: 'maj' }, { root: 7, quality: 'maj', beats: 5 }] }));
    expect(vonkaProjectPayload().chords).toEqual([
      { root: 0, quality: 'maj', beats: 8 },
      { root: 7, quality: 'maj', beats: 8 },
    ]);
    load(savedText({ beats: 5, chords: [{ root: 0, quality: 'maj' }] }));
    expect(vonkaProjectPayload().chords).toEqual([{ root: 0, quality: 'maj', beats: 4 }]);
  });

  it('drops repeated passages from files older than version 14 only', () => {
    const plan = ['couplet', 'refrain', 'couplet', 'refrain'];
    load(savedText({ version: 13, songPlan: plan }));
    expect(vonkaProjectPayload().songPlan).toEqual(['couplet', 'refrain']);
    load(savedText({ version: 14, songPlan: plan }));
    expect(vonkaProjectPayload().songPlan).toEqual(plan);
  });

  it('puts the previous work and stored keys back when a later step throws', () => {
    load(savedText());
    const before = currentText();
    const stored = new Map(page.storage.data);
    const mood = page.controls.get('coachMood')!;
    let calls = 0;
    // The mood control breaks on the load's first write only; the rollback writes it again.
    Object.defineProperty(mood, 'value', {
      get: () => 'tense',
      set: () => {
        if (calls++ === 0) throw new Error('contrôle indisponible');
      },
      configurable: true,
    });
    const other = savedText({ tonic: 2, capo: 5, chords: [], songTitle: 'Autre', lab: { key: 7 } });
    expect(load(other)).toEqual({ outcome: 'refused', reason: 'contrôle indisponible' });
    expect(currentText()).toBe(before);
    expect(page.storage.data).toEqual(stored);
  });

  it('refuses the load, and keeps the previous work, when storage refuses a part kept only there', () => {
    load(savedText());
    const before = currentText();
    const stored = new Map(page.storage.data);
    const setItem = page.storage.setItem;
    page.storage.setItem = (key, value) => {
      if (key === 'vonka.songwriter.1.7') throw new Error('QuotaExceededError');
      setItem(key, value);
    };
    const result = load(savedText({ tonic: 2, writer: { title: 'Autre' } }));
    expect(result).toEqual({ outcome: 'refused', reason: STORAGE_FULL });
    expect(currentText()).toBe(before);
    expect(page.storage.data).toEqual(stored);
  });

  it('refuses a project or song file over 4 MB without reading it', async () => {
    const before = currentText();
    const huge = { size: 4 * 1024 * 1024 + 1, text: () => Promise.reject(new Error('read')) } as unknown as Blob;
    for (const fromSongBuilder of [false, true]) {
      expect(await loadJSON(huge, fromSongBuilder, { confirmed: true })).toEqual({ outcome: 'refused', reason: 'fichier trop volumineux (maximum 4 Mo)' });
    }
    expect(currentText()).toBe(before);
  });

  it('asks before replacing the work, and a refusal changes nothing', () => {
    const before = currentText();
    Object.assign(globalThis, { window: { confirm: () => false } });
    expect(loadProjectText(savedText())).toEqual({ outcome: 'cancelled' });
    expect(currentText()).toBe(before);
    Object.assign(globalThis, { window: { confirm: () => true } });
    expect(loadProjectText(savedText())).toEqual({ outcome: 'loaded' });
    expect(currentText()).toBe(savedText());
  });
});

describe('song file names', () => {
  it.each([
    ['Été : démo!', 'Vonka_Ete_demo.json'],
    ['!!! ???', 'Vonka_Ma_chanson.json'],
    ['   ', 'Vonka_Ma_chanson.json'],
    ['Ma chanson – n°2 (live)', 'Vonka_Ma_chanson_n_2_live.json'],
    ['a-b_c', 'Vonka_a-b_c.json'],
    ['x'.repeat(80), `Vonka_${'x'.repeat(64)}.json`],
    ['<script>', 'Vonka_script.json'],
  ])('%j saves as %s', (title, name) => {
    expect(songFileName(title)).toBe(name);
  });
});

describe('progression text sheet', () => {
  it('writes the real frets under a capo', () => {
    expect(realFrets([null, 0, 2, 2, 1, 0], 2)).toBe('x-0-4-4-3-0');
    expect(realFrets([3, 2, 0, 0, 0, 3], 0)).toBe('3-2-0-0-0-3');
  });
});
