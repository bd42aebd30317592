// The chord check on recorded guitars: strums rendered by fluidsynth from Debian's General MIDI
// soundfont (installed by scripts/setup.sh), read as the page reads them.
import { beforeAll, describe, expect, it } from 'vitest';
import { LESSONS } from '../theory/lessons';
import { loadShippedConfig } from '../theory/config-fixture';
import { voicingOptions } from '../theory/voicings';
import { analyse, check, type NamedVoicing, type VoicingVerdict } from './chord-inspector';
import { frameAt, renderStrums, strumStarts, type GuitarKind, type Strum } from './strum-render';
import { voicingNotes } from './voicing-check';

const READING_S = 0.19;
const RING_S = 1.8;
const NEEDED = 3;

loadShippedConfig();
const LIBRARY: NamedVoicing[] = LESSONS.map((lesson) => ({ name: lesson.label, voicing: { shape: voicingOptions(lesson)[0].shape, capo: 0 } }));
const lessonVoicing = (name: string): NamedVoicing => LIBRARY.find((entry) => entry.name === name)!;
const notesOf = (name: string): number[] => voicingNotes(lessonVoicing(name).voicing).filter((n): n is number => n !== null);

interface Case {
  asked: string;
  played: number[];
  guitar: GuitarKind;
  rate: 44100 | 48000;
  /** What the reading 0.8 s after the strum says (`detected` cases must also validate). */
  expected: Partial<VoicingVerdict>;
}

// Traps: two shared notes, other quality, a muted string, a lone bass, one fret too high.
const CASES: [string, Case][] = [
  ['Mim', { asked: 'Mi mineur', played: notesOf('Mi mineur'), guitar: 'steel', rate: 44100, expected: { state: 'detected' } }],
  ['Lam', { asked: 'La mineur', played: notesOf('La mineur'), guitar: 'nylon', rate: 48000, expected: { state: 'detected' } }],
  ['Ré', { asked: 'Ré majeur', played: notesOf('Ré majeur'), guitar: 'clean', rate: 44100, expected: { state: 'detected' } }],
  ['Do', { asked: 'Do majeur', played: notesOf('Do majeur'), guitar: 'nylon', rate: 48000, expected: { state: 'detected' } }],
  ['Si mineur (barré)', { asked: 'Si mineur', played: notesOf('Si mineur'), guitar: 'steel', rate: 48000, expected: { state: 'detected' } }],
  ['Do 7 in its barre shape, every tone on a string of its own', { asked: 'Do 7', played: notesOf('Do 7'), guitar: 'steel', rate: 44100, expected: { state: 'detected' } }],
  ['Do for Mim', { asked: 'Mi mineur', played: notesOf('Do majeur'), guitar: 'steel', rate: 44100, expected: { state: 'wrong', found: 'Do majeur' } }],
  ['Do for Lam', { asked: 'La mineur', played: notesOf('Do majeur'), guitar: 'nylon', rate: 48000, expected: { state: 'wrong', found: 'Do majeur' } }],
  ['Sol for Mim', { asked: 'Mi mineur', played: notesOf('Sol majeur'), guitar: 'clean', rate: 44100, expected: { state: 'wrong', found: 'Sol majeur' } }],
  ['Sol for Si mineur', { asked: 'Si mineur', played: notesOf('Sol majeur'), guitar: 'nylon', rate: 44100, expected: { state: 'wrong', found: 'Sol majeur' } }],
  ['Ré for Fa♯ mineur', { asked: 'Fa♯ mineur', played: notesOf('Ré majeur'), guitar: 'steel', rate: 48000, expected: { state: 'wrong', found: 'Ré majeur' } }],
  ['Mi majeur for Mim', { asked: 'Mi mineur', played: notesOf('Mi majeur'), guitar: 'nylon', rate: 44100, expected: { state: 'wrong', found: 'Mi majeur' } }],
  ['Ré without its F♯', { asked: 'Ré majeur', played: [50, 57, 62], guitar: 'clean', rate: 48000, expected: { state: 'missing', missing: expect.objectContaining({ string: 1, midi: 66 }) } }],
  ['a lone D3 for Ré', { asked: 'Ré majeur', played: [50], guitar: 'steel', rate: 44100, expected: { state: 'missing', missing: expect.objectContaining({ string: 3, midi: 57 }) } }],
  ['a lone E2 for Mim', { asked: 'Mi mineur', played: [40], guitar: 'clean', rate: 48000, expected: { state: 'missing', missing: expect.objectContaining({ string: 5, midi: 47 }) } }],
  ['Lam without its C', { asked: 'La mineur', played: [45, 52, 57, 64], guitar: 'steel', rate: 44100, expected: { state: 'missing', missing: expect.objectContaining({ string: 2, midi: 60 }) } }],
  ['Mim one fret too high', { asked: 'Mi mineur', played: [40, 48, 53, 55, 59, 64], guitar: 'nylon', rate: 48000, expected: { state: 'missing', missing: expect.objectContaining({ string: 5 }) } }],
];

const STRUM = { spreadMs: 18, velocity: 90, ringSeconds: RING_S };
const readingsOf = new Map<string, { rate: number; frames: Float32Array[] }>();

beforeAll(() => {
  // One fluidsynth run per rate: loading the soundfont costs more than rendering.
  for (const rate of [44100, 48000] as const) {
    const mine = CASES.filter(([, c]) => c.rate === rate);
    const strums: Strum[] = mine.map(([, c]) => ({ guitar: c.guitar, notes: c.played, ...STRUM }));
    const audio = renderStrums(strums, rate);
    strumStarts(strums).forEach((start, i) => {
      const frames: Float32Array[] = [];
      for (let t = 0.05; t < RING_S; t += READING_S) frames.push(frameAt(audio, rate, start, t));
      readingsOf.set(mine[i][0], { rate, frames });
    });
  }
}, 240_000);

/** Three agreeing readings in a row, as the page validates. */
function validates(states: string[]): boolean {
  let run = 0;
  for (const state of states) if ((run = state === 'detected' ? run + 1 : 0) >= NEEDED) return true;
  return false;
}

describe('VonkaChordCoach.check on recorded strums', () => {
  it.each(CASES)('%s', (label, c) => {
    const { rate, frames } = readingsOf.get(label)!;
    const verdicts = frames.map((frame) => check(frame, rate, lessonVoicing(c.asked), LIBRARY));
    const states = verdicts.map((v) => v.state);
    expect(validates(states)).toBe(c.expected.state === 'detected');
    expect(verdicts[Math.round((0.8 - 0.05) / READING_S)]).toMatchObject(c.expected);
  });
});

describe('VonkaChordCoach.analyse on recorded strums', () => {
  it.each([
    ['Mim', 'Em'],
    ['Lam', 'Am'],
    ['Ré', 'D'],
  ])('validates %s', (label, key) => {
    const { rate, frames } = readingsOf.get(label)!;
    const verdicts = frames.map((frame) => analyse(frame, rate));
    expect(validates(verdicts.map((v) => (v.candidate === key ? v.state : 'other')))).toBe(true);
  });

  // A single reading during the attack may still err; three in a row never do.
  it.each(['Do for Mim', 'Do for Lam', 'Sol for Mim', 'Ré without its F♯', 'a lone D3 for Ré', 'a lone E2 for Mim', 'Mim one fret too high'])(
    'never validates %s',
    (label) => {
      const { rate, frames } = readingsOf.get(label)!;
      expect(validates(frames.map((frame) => analyse(frame, rate).state))).toBe(false);
    },
  );
});
