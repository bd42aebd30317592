import { describe, expect, it } from 'vitest';
import { TAB26_INVALID, TAB26_TOO_BIG, tab26ReadRiffFile, tab26RiffFileName, tab26RiffFileText } from './tab-files';
import { tab26Blank, tab26EmptyStep } from '../theory/tab-model';

const steps = (n: number) => Array.from({ length: n }, () => tab26EmptyStep());
const file = (over: Record<string, unknown>) =>
  JSON.stringify({ format: 'VonkaTabLab', version: 3, exportedAt: '2026-01-01T00:00:00.000Z', riff: { name: 'R', bpm: 90, steps: steps(16) }, ...over });

describe('riff file check', () => {
  it.each([
    ['version 4', file({ version: 4 }), TAB26_INVALID],
    ['version as text', file({ version: '3' }), TAB26_INVALID],
    ['another format', file({ format: 'Vonka' }), TAB26_INVALID],
    ['65 steps', file({ riff: { steps: steps(65) } }), TAB26_INVALID],
    ['no step', file({ riff: { steps: [] } }), TAB26_INVALID],
    ['riff as a list', file({ riff: [] }), TAB26_INVALID],
    ['a list at the top', '[]', TAB26_INVALID],
    ['null', 'null', TAB26_INVALID],
    ['over 131072 characters', file({ pad: 'x'.repeat(131072) }), TAB26_TOO_BIG],
  ])('refuses %s', (_, text, reason) => {
    expect(tab26ReadRiffFile(text)).toEqual({ ok: false, reason });
  });

  it('gives the parser’s own message for text that is not JSON', () => {
    const result = tab26ReadRiffFile('{ riff');
    expect(result.ok).toBe(false);
    expect(!result.ok && result.reason).toMatch(/JSON|property|token/i);
  });

  it.each([1, 2, 3])('accepts version %i, 64 steps, dropping unknown fields', (version) => {
    const many = steps(64).map((step, i) => (i === 0 ? { ...step, notes: [3, null, null, null, null, null], extra: 1 } : step));
    const result = tab26ReadRiffFile(file({ version, riff: { name: 'Long', bpm: 120, steps: many } }));
    expect(result.ok).toBe(true);
    if (!result.ok) return;
    expect(result.riff.steps).toHaveLength(64);
    expect(result.riff.steps[0]).not.toHaveProperty('extra');
    expect(result.riff.steps[0].notes[0]).toBe(3);
  });

  it('round-trips what it writes, fields in order and indented by two spaces', () => {
    const riff = { ...tab26Blank(), name: 'Aller-retour' };
    const text = tab26RiffFileText(riff, new Date('2026-03-04T05:06:07Z'));
    expect(Object.keys(JSON.parse(text))).toEqual(['format', 'version', 'exportedAt', 'riff']);
    expect(text).toContain('\n  "version": 3,\n  "exportedAt": "2026-03-04T05:06:07.000Z"');
    expect(tab26ReadRiffFile(text)).toEqual({ ok: true, riff });
  });

  it.each([
    ['Été à Paris !', 'vonka_3_1_ete_a_paris_.json'],
    ['Riff  --  N°2', 'vonka_3_1_riff_n_2.json'],
    ['a'.repeat(50), 'vonka_3_1_' + 'a'.repeat(35) + '.json'],
    ['', 'vonka_3_1_.json'],
  ])('names %j as %s', (name, expected) => {
    expect(tab26RiffFileName(name)).toBe(expected);
  });
});
