import { describe, expect, it } from 'vitest';
import { CHORD_TEXTS, VonkaChordCoach } from './chord-inspector';
import { stringPartials } from './voicing-check';
import { partials, stringNote, tone } from './test-signals';

const RATE = 48000;
const N = 16384;
const { analyse } = VonkaChordCoach;

/** Strings strummed together, each with five partials. */
function strum(midis: number[], count = N, rate = RATE): Float32Array {
  return partials(count, rate, midis.flatMap((m, i) => stringNote(m, 0.12, 5, i * 0.7)));
}

describe('VonkaChordCoach.analyse', () => {
  it.each([
    ['Em', [40, 47, 52, 55, 59, 64]],
    ['Am', [45, 52, 57, 60, 64]],
    ['D', [50, 57, 62, 66]],
  ])('detects an open %s', (key, midis) => {
    const verdict = analyse(strum(midis), RATE);
    expect(verdict).toMatchObject({ state: 'detected', reason: CHORD_TEXTS.detected, candidate: key });
    expect(verdict.ranking!.map((r) => r.key)[0]).toBe(key);
    expect(Math.min(...verdict.noteEvidence!)).toBeGreaterThanOrEqual(15);
  });

  it('never takes a lone E2 with its harmonics for E minor', () => {
    const verdict = analyse(partials(N, RATE, stringNote(40, 0.3, 5)), RATE);
    expect(verdict.state).toBe('uncertain');
    expect(verdict.reason).toBe(CHORD_TEXTS.ambiguous);
    expect(verdict.candidate).toBe('Em');
    expect(verdict.noteEvidence![1]).toBe(0);
  });

  it.each([
    ['Em without its G', [40, 47, 52, 59, 64]],
    ['Am without its C', [45, 52, 57, 64]],
    ['D without its F♯', [50, 57, 62, 69]],
  ])('does not detect %s', (_, midis) => {
    expect(analyse(strum(midis), RATE).state).toBe('uncertain');
  });

  it('judges only the last 16384 samples', () => {
    const frame = new Float32Array(N + 4000).fill(1, 0, 4000);
    frame.set(strum([45, 52, 57, 60, 64]), 4000);
    expect(analyse(frame, RATE)).toMatchObject({ state: 'detected', candidate: 'Am' });
  });

  it.each([
    ['16383 samples', new Float32Array(N - 1).fill(0.1), RATE],
    ['a rate of 12000 Hz', strum([40, 47, 52]), 12000],
    ['a rate that is not a number', strum([40, 47, 52]), NaN],
    ['no samples', null, RATE],
  ])('refuses %s, with no level', (_, samples, rate) => {
    expect(analyse(samples, rate)).toEqual({ state: 'uncertain', reason: CHORD_TEXTS.unusable });
  });

  it.each([
    ['silence', new Float32Array(N), { state: 'silence', reason: 'Aucun accord suffisamment audible' }],
    ['a faint tone', tone(220, RATE, N, 0.005), { state: 'silence', reason: 'Aucun accord suffisamment audible' }],
    [
      'a clipped frame',
      Float32Array.from(tone(110, RATE, N), (v) => (v >= 0 ? 1 : -1)),
      { state: 'uncertain', reason: 'Son saturé : baisse le volume d’entrée' },
    ],
    [
      'a tone a quarter-tone off every note',
      tone(440 * 2 ** (0.5 / 12), RATE, N, 0.3),
      { state: 'uncertain', reason: 'Notes insuffisamment distinctes' },
    ],
  ])('answers %s with its reason and level', (_, samples, expected) => {
    const verdict = analyse(samples, RATE);
    expect(verdict).toEqual({ ...expected, rms: verdict.rms });
    expect(verdict.rms).toEqual(expect.any(Number));
  });
});

describe('stringPartials', () => {
  // A string whose first partials all stand on another note's series cannot be heard apart from
  // it: it is covered, and only the other strings are judged.
  it.each([
    ['Mim: the octaves and the B3 lie on the low E', [0, 2, 2, 0, 0, 0], ['own', 'own', 'covered', 'own', 'covered', 'covered']],
    ['Ré: D4 lies on D3', [null, null, 0, 2, 3, 2], ['none', 'none', 'own', 'own', 'covered', 'own']],
    ['Do: every string has a partial of its own but the high E', [null, 3, 2, 0, 1, 0], ['none', 'own', 'own', 'own', 'covered', 'covered']],
    ['a lone string', [null, null, null, null, 5, null], ['none', 'none', 'none', 'none', 'own', 'none']],
  ])('%s', (_, shape, expected) => {
    const roles = stringPartials({ shape, capo: 0 }).map((own, i) => (shape[i] === null ? 'none' : own.length ? 'own' : 'covered'));
    expect(roles).toEqual(expected);
  });

  it('the capo moves the notes, not the roles', () => {
    expect(stringPartials({ shape: [0, 2, 2, 0, 0, 0], capo: 3 })).toEqual(stringPartials({ shape: [0, 2, 2, 0, 0, 0], capo: 0 }));
  });

  it('judges the bass on its fundamental first', () => {
    expect(stringPartials({ shape: [0, 2, 2, 0, 0, 0], capo: 0 })[0][0]).toBe(1);
  });
});
