// Loaders against random and hostile JSON: nothing escapes them, a refusal changes nothing, and no
// prototype is ever touched.
import fc from 'fast-check';
import { afterEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { cleanSelectedPositions } from '../theory/positions';
import { restoreBackupText } from './backup-actions';
import { DASH21_KEYS } from './backup-keys';
import { installFakePage } from './fake-page';
import { loadProjectText } from './project-actions';
import { projectJson, vonkaProjectPayload } from './project-payload';
import { cleanSongSections, emptySongSections, SONG_KEYS, songRestoreStructure } from '../theory/song-model';

loadShippedConfig();
const page = installFakePage();

const PROTO_KEYS = Object.getOwnPropertyNames(Object.prototype).sort();

afterEach(() => {
  expect(Object.getOwnPropertyNames(Object.prototype).sort()).toEqual(PROTO_KEYS);
  expect(({} as Record<string, unknown>).polluted).toBeUndefined();
});

const nested = (depth: number) => '['.repeat(depth) + ']'.repeat(depth);
const HOSTILE_TEXTS = [
  '{"__proto__":{"polluted":1},"format":"Vonka","tonic":0,"mode":"major","chords":[]}',
  '{"format":"Vonka","tonic":0,"mode":"major","chords":[],"positions":{"__proto__":{"polluted":1}},"songSections":{"__proto__":[{"rest":true}]}}',
  '{"format":"Vonka","tonic":0,"mode":"__proto__","chords":[]}',
  `{"format":"Vonka","tonic":0,"mode":"major","chords":[],"songSections":{"couplet":${nested(5000)}}}`,
  `{"format":"Vonka","tonic":0,"mode":"major","chords":[],"songTitle":"${'é'.repeat(2_000_000)}"}`,
  nested(100000),
  '{"format":"Vonka","tonic":0,"mode":"major","chords":[],"songPlan":[],"version":{"toString":0},"tempo":{"toString":null,"valueOf":1},"capo":{"toString":""},"rhythm":{"volume":{"toString":0}},"mixer":{"master":{"valueOf":null,"toString":null}}}',
];

/** Any value, with objects keyed so that the built-in conversions of a parsed file can throw. */
const anyField = fc.oneof(fc.anything(), fc.anything({ key: fc.constantFrom('toString', 'valueOf', 'volume', 'master', 'x') }));

/** Values shaped like a project, with any field replaced by anything. */
const projectLike = fc.record(
  {
    format: fc.constantFrom('Vonka', 'Crivelde', 'x'),
    tonic: fc.oneof(fc.integer({ min: -2, max: 13 }), anyField),
    tempo: anyField,
    mode: fc.oneof(fc.constantFrom('major', 'minor', 'harmonic', 'constructor', '__proto__'), fc.anything()),
    chords: fc.oneof(fc.array(fc.oneof(fc.record({ root: fc.integer({ min: -1, max: 12 }), quality: fc.constantFrom('maj', 'min', 'toString'), beats: fc.anything() }), fc.anything()), { maxLength: 26 }), fc.anything()),
    songSections: anyField,
    songPlan: fc.oneof(fc.array(fc.constantFrom(...SONG_KEYS, '__proto__')), fc.anything()),
    songVerseCount: anyField,
    capo: anyField,
    positions: anyField,
    rhythm: anyField,
    mixer: anyField,
    tuner: anyField,
    writer: anyField,
    arranger: anyField,
    lab: anyField,
    version: anyField,
  },
  { requiredKeys: ['format', 'tonic', 'mode', 'chords'] },
);

function stateOf() {
  return { project: projectJson(vonkaProjectPayload()), stored: new Map(page.storage.data) };
}

describe('project loader against hostile input', () => {
  it('never throws, and leaves state and storage alone when it refuses', () => {
    fc.assert(
      fc.property(fc.oneof(fc.jsonValue().map((v) => JSON.stringify(v)), projectLike.map((v) => JSON.stringify(v)), fc.string()), (text) => {
        const before = stateOf();
        const result = loadProjectText(text, { confirmed: true });
        if (result.outcome === 'refused') expect(stateOf()).toEqual(before);
        else expect(() => JSON.parse(stateOf().project)).not.toThrow();
      }),
      { numRuns: 2000 },
    );
  });

  it.each(HOSTILE_TEXTS.map((text) => [text.slice(0, 60), text]))('copes with %s…', (_, text) => {
    const before = stateOf();
    const result = loadProjectText(text, { confirmed: true });
    if (result.outcome === 'refused') expect(stateOf()).toEqual(before);
  });
});

describe('backup restore against hostile input', () => {
  const storageLike = fc.dictionary(fc.constantFrom(...DASH21_KEYS, '__proto__', 'other'), fc.oneof(fc.string(), fc.jsonValue().map((v) => JSON.stringify(v)), fc.anything()));

  it('never throws and writes nothing unless every check passed', () => {
    const env = { store: page.storage, confirm: () => true, reload: () => undefined };
    fc.assert(
      fc.property(fc.oneof(fc.jsonValue(), storageLike.map((storage) => ({ format: 'VonkaFullBackup', version: 1, currentProject: { format: 'Vonka', tonic: 0, mode: 'major', chords: [] }, storage }))), (value) => {
        const before = new Map(page.storage.data);
        if (!restoreBackupText(JSON.stringify(value), env)) expect(page.storage.data).toEqual(before);
        page.storage.data.clear();
        for (const [key, raw] of before) page.storage.data.set(key, raw);
      }),
      { numRuns: 2000 },
    );
  });
});

describe('cleaners against any value', () => {
  it('always give a full, valid structure', () => {
    fc.assert(
      fc.property(fc.anything({ withObjectString: true, withNullPrototype: true }), fc.anything(), (value, beats) => {
        const sections = cleanSongSections(value, beats);
        expect(Object.keys(sections)).toEqual([...SONG_KEYS]);
        for (const list of Object.values(sections)) expect(list.length).toBeLessThanOrEqual(24);
        const structure = songRestoreStructure(typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {}, emptySongSections());
        expect(structure.verseCount).toBeGreaterThanOrEqual(2);
        expect(structure.plan.length).toBeLessThanOrEqual(24);
        for (const index of Object.values(cleanSelectedPositions(value))) expect([0, 1, 2, 3]).toContain(index);
      }),
      { numRuns: 3000 },
    );
  });
});
