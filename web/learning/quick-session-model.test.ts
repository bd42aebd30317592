import { describe, expect, it } from 'vitest';
import type { Timers } from '../audio/scheduler';
import { K499_SONGS } from './first-songs-data';
import { Challenge, chordPairs, cleanPracticeRecord, clockText, newBest } from './quick-session-model';

function fakeClock() {
  let fn: (() => void) | null = null;
  const timers: Timers = {
    setInterval: (tick) => { fn = tick; return 1; },
    clearInterval: () => { fn = null; },
  };
  return { timers, advance: (seconds: number) => { for (let i = 0; i < seconds && fn; i++) fn(); }, active: () => fn !== null };
}

function setup(canRun = () => true) {
  const clock = fakeClock();
  const finished: number[] = [];
  const challenge = new Challenge(clock.timers, { canRun, changed: () => undefined, finished: (n) => finished.push(n) });
  return { clock, challenge, finished };
}

describe('chord pairs', () => {
  it.each([
    [0, ['G–D', 'D–Am', 'Am–G', 'D–C', 'C–G']],
    [1, ['G–Em7', 'Em7–Cadd9', 'Cadd9–D', 'D–G']],
  ])('song %i', (i, pairs) => {
    expect(chordPairs(K499_SONGS[i]!).map(([a, b]) => `${a}–${b}`)).toEqual(pairs);
  });
});

describe('session record', () => {
  it.each([
    [null, { sessions: 0, best: 0 }],
    [{ sessions: 12, best: 30, extra: 1 }, { sessions: 12, best: 30 }],
    [{ sessions: 100000, best: -1 }, { sessions: 0, best: 0 }],
    [{ sessions: '3', best: 2.5 }, { sessions: 0, best: 0 }],
  ])('%j', (raw, expected) => {
    expect(cleanPracticeRecord(raw)).toEqual(expected);
  });

  it.each([[12, 15, 15], [16, 15, 16]])('%i presses against a record of %i leave %i', (presses, best, expected) => {
    expect(newBest({ sessions: 0, best }, presses)).toBe(expected);
  });
});

describe('challenge clock', () => {
  it('counts presses only while running and finishes after sixty ticks', () => {
    const { clock, challenge, finished } = setup();
    challenge.press();
    expect(challenge.count).toBe(0);
    challenge.start();
    challenge.press();
    challenge.press();
    clock.advance(59);
    expect([challenge.left, clockText(challenge.left), finished]).toEqual([1, '00:01', []]);
    clock.advance(1);
    expect([challenge.running, challenge.left, finished]).toEqual([false, 0, [2]]);
    challenge.press();
    expect(challenge.count).toBe(2);
    expect(clock.active()).toBe(false);
  });

  it('stops without finishing when it may no longer run; reset clears the count', () => {
    let visible = true;
    const { clock, challenge, finished } = setup(() => visible);
    challenge.start();
    challenge.press();
    clock.advance(5);
    visible = false;
    clock.advance(1);
    expect([challenge.running, challenge.left, challenge.count, finished]).toEqual([false, 55, 1, []]);
    challenge.reset();
    expect([challenge.count, clockText(challenge.left)]).toEqual([0, '01:00']);
  });
});
