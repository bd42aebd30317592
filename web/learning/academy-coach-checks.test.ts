import { describe, expect, it } from 'vitest';
import type { ChordKey, ChordVerdict } from '../audio/chord-inspector';
import { tunerHz } from '../theory/pitch-names';
import { ACADEMY_COACH_STRINGS, academyChordKey, academyFullStep, academyStringStep, COACH_STABLE_NEEDED } from './academy-coach-checks';

const detected = (candidate: ChordKey): ChordVerdict => ({ state: 'detected', reason: 'ok', candidate, score: 0.8 });
const unsure: ChordVerdict = { state: 'uncertain', reason: 'Signal ambigu', candidate: 'Em', score: 0.4 };
const silence: ChordVerdict = { state: 'silence', reason: 'rien' };

describe('full-chord count', () => {
  it('passes only after three consecutive matching frames', () => {
    const frames = [detected('Em'), detected('Em'), unsure, detected('Em'), detected('Em'), detected('Em')];
    let count = 0;
    const counts = frames.map((v) => (count = academyFullStep(count, v, 'Em').count));
    expect(counts).toEqual([1, 2, 0, 1, 2, 3]);
    expect(counts.findIndex((c) => c >= COACH_STABLE_NEEDED)).toBe(5);
  });

  it.each([
    [silence, { kind: 'silence' }],
    [detected('Am'), { kind: 'other', found: 'Am' }],
    [unsure, { kind: 'uncertain', reason: 'Signal ambigu' }],
  ] as const)('resets the count on %o', (verdict, outcome) => {
    expect(academyFullStep(2, verdict, 'Em')).toEqual({ count: 0, outcome });
  });
});

describe('string-by-string count', () => {
  const am = ACADEMY_COACH_STRINGS.Am;

  it('moves on after three close readings and never moves back on a wrong one', () => {
    let index = 0;
    let count = 0;
    const step = (hz: number) => {
      const s = academyStringStep(am, index, count, hz);
      ({ index, count } = s);
      return s;
    };
    step(110);
    step(110);
    expect(step(110)).toMatchObject({ index: 1, advanced: true, passed: false, count: 0 });
    expect(am[index]).toEqual({ name: 'Ré', midi: 52 });
    step(tunerHz(52));
    expect(step(tunerHz(52) * 2 ** (40 / 1200))).toMatchObject({ ok: false, cents: 40, count: 0, index: 1 });
  });

  it('passes after the last string', () => {
    expect(academyStringStep(am, am.length - 1, 2, tunerHz(64))).toMatchObject({ passed: true, advanced: true });
  });

  it.each([[0, true], [35, true], [-35, true], [36, false]])('accepts %i cents: %s', (cents, ok) => {
    expect(academyStringStep(am, 0, 0, 110 * 2 ** (cents / 1200)).ok).toBe(ok);
  });
});

it.each([
  [{ root: 4, quality: 'min' }, 'Em'], [{ root: 9, quality: 'min' }, 'Am'], [{ root: 2, quality: 'maj' }, 'D'],
  [{ root: 4, quality: 'maj' }, null], [{ root: 7, quality: 'maj' }, null],
])('maps %o to %s', (chord, key) => {
  expect(academyChordKey(chord)).toBe(key);
});
