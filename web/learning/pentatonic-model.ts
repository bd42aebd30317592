// The pentatonic workshop: the five positions of La mineur pentatonique, the play orders, the stored
// record and the rules that judge a touched position or a heard pitch. Pure: the view words the outcomes.
import { tunerHz } from '../theory/pitch-names';
import { positionMidi, type K485Position } from './workshop-model';

export const K486_KEY = 'vonka.academy.penta486.v1';

export interface K486Shape {
  label: string;
  frets: string;
  /** Two frets per string, from the low Mi string to the high Mi. */
  strings: readonly (readonly [number, number])[];
}

export const K486_SHAPES: readonly K486Shape[] = [
  { label: 'Position 1', frets: '5–8', strings: [[5, 8], [5, 7], [5, 7], [5, 7], [5, 8], [5, 8]] },
  { label: 'Position 2', frets: '7–10', strings: [[8, 10], [7, 10], [7, 10], [7, 9], [8, 10], [8, 10]] },
  { label: 'Position 3', frets: '9–13', strings: [[10, 12], [10, 12], [10, 12], [9, 12], [10, 13], [10, 12]] },
  { label: 'Position 4', frets: '12–15', strings: [[12, 15], [12, 15], [12, 14], [12, 14], [13, 15], [12, 15]] },
  { label: 'Position 5', frets: '14–17', strings: [[15, 17], [15, 17], [14, 17], [14, 17], [15, 17], [15, 17]] },
];

export interface K486Note extends K485Position {
  midi: number;
}

/** The twelve notes of a position, low Mi string first, the lower fret first on each string. */
export function k486Notes(pos: number): K486Note[] {
  const shape = K486_SHAPES[pos] ?? K486_SHAPES[0];
  return shape.strings.flatMap((frets, low) => frets.map((fret) => {
    const string = 5 - low;
    return { string, fret, midi: positionMidi({ string, fret }) };
  }));
}

export const K486_DIRECTIONS = ['up', 'down', 'both'] as const;
export type K486Direction = (typeof K486_DIRECTIONS)[number];
export const K486_BPMS = [50, 60, 70, 80, 90, 100, 120, 140, 160] as const;
export const K486_INPUTS = ['touch', 'mic'] as const;
export type K486Input = (typeof K486_INPUTS)[number];
export const K486_HELPS = ['show', 'hide'] as const;
export type K486Help = (typeof K486_HELPS)[number];

/** The notes in the order they are played: up and back repeats no note at the turn. */
export function k486Order(pos: number, direction: K486Direction): K486Note[] {
  const up = k486Notes(pos);
  if (direction === 'down') return up.reverse();
  if (direction === 'both') return [...up, ...up.slice(0, -1).reverse()];
  return up;
}

export interface K486Record {
  pos: number;
  direction: K486Direction;
  bpm: number;
  input: K486Input;
  help: K486Help;
  completed: number[];
  attempts: number;
}

const oneOf = <T>(values: readonly T[], raw: unknown, fallback: T): T =>
  (values as readonly unknown[]).includes(raw) ? (raw as T) : fallback;

const countUpTo = (raw: unknown, cap: number): number =>
  typeof raw === 'number' && Number.isSafeInteger(raw) && raw >= 0 ? Math.min(raw, cap) : 0;

export const K486_PASS_CAP = 999;
export const K486_ATTEMPTS_CAP = 99999;

/** Each field that fails its check keeps its default. */
export function k486Clean(raw: unknown): K486Record {
  const r = (raw !== null && typeof raw === 'object' && !Array.isArray(raw) ? raw : {}) as Record<string, unknown>;
  return {
    pos: Number.isInteger(r.pos) && (r.pos as number) >= 0 && (r.pos as number) < K486_SHAPES.length ? (r.pos as number) : 0,
    direction: oneOf(K486_DIRECTIONS, r.direction, 'up'),
    bpm: oneOf(K486_BPMS, r.bpm, 60),
    input: oneOf(K486_INPUTS, r.input, 'touch'),
    help: oneOf(K486_HELPS, r.help, 'show'),
    completed: Array.isArray(r.completed) && r.completed.length === K486_SHAPES.length
      ? r.completed.map((n) => countUpTo(n, K486_PASS_CAP))
      : K486_SHAPES.map(() => 0),
    attempts: countUpTo(r.attempts, K486_ATTEMPTS_CAP),
  };
}

export const k486Defaults = (): K486Record => k486Clean({});

/** The pass in progress; never stored. */
export interface K486Run {
  step: number;
  count: number;
  lastAt: number;
  muteUntil: number;
}

export const k486NewRun = (): K486Run => ({ step: 0, count: 0, lastAt: -Infinity, muteUntil: -Infinity });

export function k486Next(record: K486Record, run: K486Run): K486Note {
  const order = k486Order(record.pos, record.direction);
  return order[run.step] ?? order[0];
}

/** The next note done: the step moves on; a finished order counts the pass and starts over. */
export function k486Advance(record: K486Record, run: K486Run): { record: K486Record; finished: boolean } {
  run.step++;
  if (run.step < k486Order(record.pos, record.direction).length) return { record, finished: false };
  run.step = 0;
  const completed = record.completed.map((n, i) => (i === record.pos ? Math.min(n + 1, K486_PASS_CAP) : n));
  return { record: { ...record, completed, attempts: Math.min(record.attempts + 1, K486_ATTEMPTS_CAP) }, finished: true };
}

export type K486TouchOutcome = { kind: 'needsMic' } | { kind: 'wrong' } | { kind: 'right' };

/** String and fret must both match: the same pitch elsewhere on the neck is another position. */
export function k486Touch(record: K486Record, run: K486Run, touched: K485Position): K486TouchOutcome {
  if (record.input === 'mic') return { kind: 'needsMic' };
  const next = k486Next(record, run);
  return touched.string === next.string && touched.fret === next.fret ? { kind: 'right' } : { kind: 'wrong' };
}

export const K486_STABLE_NEEDED = 3;
export const K486_TOLERANCE_CENTS = 35;
export const K486_SPACING_MS = 130;
export const K486_SETTLE_MS = 600;
export const K486_TOUCH_MUTE_MS = 650;
export const K486_LISTEN_MUTE_MS = 1100;

export type K486HearOutcome =
  | { kind: 'ignored' }
  | { kind: 'confirming'; count: number }
  | { kind: 'off'; cents: number }
  | { kind: 'confirmed' };

/**
 * One pitch against the next note, octave included. Three agreeing readings in a row confirm it;
 * the microphone then rests 600 ms so the ringing note is not heard again as the following one.
 */
export function k486Hear(record: K486Record, run: K486Run, hz: number, now: number): K486HearOutcome {
  if (!(hz > 0) || now < run.muteUntil || now - run.lastAt < K486_SPACING_MS) return { kind: 'ignored' };
  run.lastAt = now;
  const cents = 1200 * Math.log2(hz / tunerHz(k486Next(record, run).midi));
  if (Math.abs(cents) > K486_TOLERANCE_CENTS) {
    run.count = 0;
    return { kind: 'off', cents };
  }
  run.count++;
  if (run.count < K486_STABLE_NEEDED) return { kind: 'confirming', count: run.count };
  run.count = 0;
  run.muteUntil = now + K486_SETTLE_MS;
  return { kind: 'confirmed' };
}

/** Positions finished at least once. */
export const k486Practised = (record: K486Record): number => record.completed.filter((n) => n > 0).length;
