// The interactive note workshop: its stored scores, note pools, scales and the rules that judge a
// touched position or a heard pitch. Pure: the view turns the outcomes into sentences.
import { NECK_ROW_MIDI } from '../theory/neck-model';
import { mod } from '../theory/pitch';

export const K485_KEY = 'vonka.academy485.progress.v1';
export const K485_MODES = ['find', 'mic', 'scale'] as const;
export type K485Mode = (typeof K485_MODES)[number];

export interface K485Record {
  mode: K485Mode;
  wins: number;
  findWins: number;
  micWins: number;
  scaleWins: number;
}

/** A neck position; `string` counts from the high Mi (0) to the low Mi (5). */
export interface K485Position {
  string: number;
  fret: number;
}

export const K485_FIND_POOL: readonly number[] = [0, 2, 4, 5, 7, 9, 11];
export const K485_MIC_POOL: readonly (K485Position & { midi: number })[] = [
  [40, 5, 0], [45, 4, 0], [50, 3, 0], [55, 2, 0], [59, 1, 0], [64, 0, 0], [43, 5, 3], [48, 4, 3], [57, 2, 2],
].map(([midi, string, fret]) => ({ midi, string, fret }));

export interface K485Scale {
  label: string;
  positions: readonly K485Position[];
}

const positions = (pairs: readonly (readonly [number, number])[]): K485Position[] =>
  pairs.map(([string, fret]) => ({ string, fret }));

export const K485_SCALES = {
  pminor: { label: 'La mineur pentatonique', positions: positions([[5, 5], [5, 8], [4, 5], [4, 7], [3, 5], [3, 7]]) },
  major: { label: 'Do majeur', positions: positions([[4, 3], [4, 5], [4, 7], [3, 3], [3, 5], [3, 7], [2, 4], [2, 5]]) },
  blues: { label: 'La blues', positions: positions([[5, 5], [5, 8], [4, 5], [4, 6], [4, 7], [3, 5], [3, 7]]) },
} as const satisfies Record<string, K485Scale>;
export type K485ScaleKey = keyof typeof K485_SCALES;

export const K485_FIND_GOAL = 5;
export const K485_STABLE_NEEDED = 4;
export const K485_TOLERANCE_CENTS = 35;
export const K485_SPACING_MS = 125;
export const K485_MUTE_MS = 1100;

export const positionMidi = (p: K485Position): number => NECK_ROW_MIDI[p.string] + p.fret;
/** Guitarists number strings from the high Mi: corde 1 is index 0. */
export const stringNumber = (p: K485Position): number => p.string + 1;

const count = (raw: unknown): number =>
  typeof raw === 'number' && Number.isSafeInteger(raw) && raw >= 0 ? Math.min(raw, 99999) : 0;

export function k485Clean(raw: unknown): K485Record {
  const r = (raw !== null && typeof raw === 'object' ? raw : {}) as Record<string, unknown>;
  return {
    mode: K485_MODES.includes(r.mode as K485Mode) ? (r.mode as K485Mode) : 'find',
    wins: count(r.wins), findWins: count(r.findWins), micWins: count(r.micWins), scaleWins: count(r.scaleWins),
  };
}

export const k485Defaults = (): K485Record => k485Clean({});

export function k485Win(record: K485Record): K485Record {
  const own = `${record.mode}Wins` as const;
  return { ...record, wins: Math.min(record.wins + 1, 99999), [own]: Math.min(record[own] + 1, 99999) };
}

/** The task in progress; never stored. */
export interface K485Task {
  mode: K485Mode;
  scale: K485ScaleKey;
  step: number;
  index: number;
  count: number;
  muteUntil: number;
  lastAt: number;
}

export const k485NewTask = (mode: K485Mode, scale: K485ScaleKey = 'pminor'): K485Task =>
  ({ mode, scale, step: 0, index: 0, count: 0, muteUntil: -Infinity, lastAt: -Infinity });

export type K485Expected =
  | { kind: 'pc'; pc: number }
  | { kind: 'position'; midi: number; position: K485Position };

export function k485Expected(task: K485Task): K485Expected {
  if (task.mode === 'find') return { kind: 'pc', pc: K485_FIND_POOL[task.index % K485_FIND_POOL.length] };
  const position = task.mode === 'mic'
    ? K485_MIC_POOL[task.index % K485_MIC_POOL.length]
    : K485_SCALES[task.scale].positions[task.step % K485_SCALES[task.scale].positions.length];
  return { kind: 'position', midi: positionMidi(position), position: { string: position.string, fret: position.fret } };
}

/** The note the model plays: in find mode the pitch class in octave 4. */
export function k485ModelMidi(task: K485Task): number {
  const expected = k485Expected(task);
  return expected.kind === 'pc' ? 60 + expected.pc : expected.midi;
}

const poolLength = (mode: K485Mode): number => (mode === 'mic' ? K485_MIC_POOL.length : K485_FIND_POOL.length);

/** "New note": back to the first step of the next pool entry (scale mode restarts its scale). */
export function k485Next(task: K485Task): void {
  task.step = 0;
  task.count = 0;
  if (task.mode !== 'scale') task.index = (task.index + 1) % poolLength(task.mode);
}

export type K485TouchOutcome = { kind: 'needsMic' } | { kind: 'wrong' } | { kind: 'right'; won: boolean };

/** Judges a touched position and moves the task on a right answer. */
export function k485Touch(task: K485Task, touched: K485Position): K485TouchOutcome {
  const expected = k485Expected(task);
  if (task.mode === 'mic') return { kind: 'needsMic' };
  if (expected.kind === 'pc') {
    if (mod(positionMidi(touched)) !== expected.pc) return { kind: 'wrong' };
    task.step++;
    task.index = (task.index + 1) % K485_FIND_POOL.length;
    const won = task.step >= K485_FIND_GOAL;
    if (won) task.step = 0;
    return { kind: 'right', won };
  }
  if (touched.string !== expected.position.string || touched.fret !== expected.position.fret) return { kind: 'wrong' };
  task.step++;
  const won = task.step >= K485_SCALES[task.scale].positions.length;
  if (won) task.step = 0;
  return { kind: 'right', won };
}

export type K485HearOutcome = { kind: 'ignored' } | { kind: 'heard'; cents: number; ok: boolean; won: boolean };

/**
 * One pitch in mic mode. Readings closer than the spacing or during the model's mute are ignored;
 * a reading out of tolerance resets the run, so only consecutive agreeing readings validate.
 */
export function k485Hear(task: K485Task, hz: number, now: number): K485HearOutcome {
  const expected = k485Expected(task);
  if (task.mode !== 'mic' || expected.kind !== 'position' || !(hz > 0)) return { kind: 'ignored' };
  if (now < task.muteUntil || now - task.lastAt < K485_SPACING_MS) return { kind: 'ignored' };
  task.lastAt = now;
  const cents = 1200 * Math.log2(hz / (440 * 2 ** ((expected.midi - 69) / 12)));
  const ok = Math.abs(cents) <= K485_TOLERANCE_CENTS;
  task.count = ok ? task.count + 1 : 0;
  const won = task.count >= K485_STABLE_NEEDED;
  if (won) {
    task.count = 0;
    task.index = (task.index + 1) % K485_MIC_POOL.length;
  }
  return { kind: 'heard', cents, ok, won };
}

/** Mutes the microphone while the model note sounds. */
export function k485Mute(task: K485Task, now: number): void {
  task.muteUntil = now + K485_MUTE_MS;
}
