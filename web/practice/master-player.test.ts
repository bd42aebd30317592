import { afterEach, describe, expect, it } from 'vitest';
import { stop } from '../audio/players';
import type { Timers } from '../audio/scheduler';
import { master24PickingSequence } from './master-model';
import { master24Play, master24Playing, master24Stop, type MasterPlayerEnv } from './master-player';

function fakeEnv(opts: { audio?: boolean; fail?: boolean } = {}) {
  const clock = { currentTime: 1, state: 'running', closed: 0, close: async () => { clock.state = 'closed'; clock.closed++; } };
  const notes: [number, number][] = [];
  let tick: (() => void) | null = null;
  const timers: Timers = { setInterval: (fn) => { tick = fn; return 1; }, clearInterval: () => { tick = null; } };
  const env: MasterPlayerEnv = {
    hasAudio: () => opts.audio !== false,
    newContext: () => { if (opts.fail) throw new Error('refus'); return clock; },
    note: (_, midi, when) => notes.push([midi, when]),
    prepare: () => ({ cancel: () => undefined }),
    timers,
  };
  const advance = (to: number) => { clock.currentTime = to; tick?.(); };
  return { clock, env, notes, advance, ticking: () => tick !== null };
}

function fakeView() {
  const log: string[] = [];
  return {
    log,
    view: {
      status: (t: string) => log.push(t),
      mark: (n: { finger: string; string: number }, bar: number) => log.push(`${bar}:${n.finger}${n.string}`),
      stopped: (done: boolean) => log.push(done ? 'done' : 'stopped'),
    },
  };
}

const SEQ = master24PickingSequence([3, 2, 0, 0, 0, 3], ['P', 'i', 'm', 'a'], false, 0);

afterEach(() => master24Stop());

describe('picking model player', () => {
  it('schedules two bars on the audio clock, marks as it goes and ends 0.2 s after the last note', () => {
    const { env, notes, advance, clock, ticking } = fakeEnv();
    const { view, log } = fakeView();
    expect(master24Play(SEQ, 120, view, env)).toBe(true);
    // 120 BPM: a note every 0.25 s from 1.1; the first tick only looks 0.3 s ahead.
    expect(notes.map(([, t]) => t)).toEqual([1.1]);
    advance(1.37);
    expect(log).toEqual(['1:i3']);
    for (let t = 1.4; t < 3.2; t += 0.05) advance(t);
    expect(notes).toHaveLength(8);
    expect(notes.map(([m]) => m)).toEqual([43, 55, 59, 67, 43, 55, 59, 67]);
    expect(notes[7][1]).toBeCloseTo(1.1 + 7 * 0.25);
    expect(log).toContain('2:a5');
    // Last note at 2.85, ends at 3.1, finished at 3.3.
    expect(log.at(-1)).toBe('2:a5');
    advance(3.32);
    expect(log.at(-1)).toBe('done');
    expect(master24Playing()).toBe(false);
    expect(clock.closed).toBe(1);
    expect(ticking()).toBe(false);
  });

  it.each([
    ['its own stop', master24Stop],
    ['the global stop', stop],
  ])('stops at once on %s: no more notes, context closed once', (_, halt) => {
    const { env, notes, advance, clock } = fakeEnv();
    const { view, log } = fakeView();
    master24Play(SEQ, 60, view, env);
    halt();
    advance(5);
    expect(notes).toHaveLength(1);
    expect(log).toEqual(['stopped']);
    expect(clock.state).toBe('closed');
    halt();
    expect(log).toEqual(['stopped']);
    expect(clock.closed).toBe(1);
  });

  it.each([
    ['no audio', { audio: false }, SEQ, 'Web Audio indisponible.'],
    ['an empty sequence', {}, [], 'Choisis un accord avec une position jouable.'],
    ['a failing context', { fail: true }, SEQ, 'Lecture indisponible : refus'],
  ] as const)('refuses with %s', (_, opts, seq, message) => {
    const { env } = fakeEnv(opts);
    const { view, log } = fakeView();
    expect(master24Play(seq, 76, view, env)).toBe(false);
    expect(log).toEqual([message]);
    expect(master24Playing()).toBe(false);
  });
});
