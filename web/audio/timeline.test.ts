import { describe, expect, it } from 'vitest';
import type { Timers } from './scheduler';
import { playTimeline, type Cue } from './timeline';

interface Step extends Cue {
  name: string;
}

/**
 * A clock and one interval the test fires: each firing moves the clock by `gap` (a busy thread makes
 * them wide) and each sound costs `cost` seconds of clock (a slow synthesis).
 */
function rig(gap: number, cost: number) {
  const clock = { currentTime: 5, state: 'running' };
  const log: string[] = [];
  const sounds: { name: string; when: number; now: number }[] = [];
  let tick: (() => void) | null = null;
  const timers: Timers = {
    setInterval: (fn) => ((tick = fn), 1),
    clearInterval: () => void (tick = null),
  };
  return {
    clock,
    log,
    sounds,
    timers,
    sound: (cue: Step, when: number) => {
      sounds.push({ name: cue.name, when, now: clock.currentTime });
      clock.currentTime += cost;
    },
    run(limit = 400) {
      for (let i = 0; i < limit && tick; i++) {
        clock.currentTime += gap;
        tick();
      }
    },
    running: () => tick !== null,
  };
}

const cues: Step[] = [{ name: 'a', time: 0 }, { name: 'b', time: 0.25 }, { name: 'c', time: 0.5 }];

describe('timeline pass', () => {
  it.each([
    { label: 'an idle thread', gap: 0.035, cost: 0 },
    { label: 'a busy thread and a slow synthesis', gap: 0.12, cost: 0.02 },
  ])('on $label: each cue once, at its own time, never in the past; shown once the clock reaches it; chained passes without a gap', ({ gap, cost }) => {
    const r = rig(gap, cost);
    let passes = 1;
    let ended = 0;
    playTimeline({
      clock: r.clock, cues, start: 5.1, length: 0.75, timers: r.timers, sound: r.sound,
      reached: (cue) => r.log.push(`${cue.name}@${r.clock.currentTime >= 5.1 ? 'on' : 'early'}`),
      again: () => passes++ < 3,
      ended: () => ended++,
    });
    r.run();
    expect(r.running()).toBe(false);
    expect(ended).toBe(1);
    expect(r.sounds.map((s) => s.name)).toEqual(['a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c']);
    r.sounds.forEach((s, i) => {
      expect(s.when).toBeCloseTo(5.1 + 0.75 * Math.floor(i / 3) + cues[i % 3].time, 9);
      expect(s.when).toBeGreaterThan(s.now);
    });
    expect(r.log).toEqual(Array(3).fill(['a@on', 'b@on', 'c@on']).flat());
  });

  it('shows a cue only once the clock has reached it, and ends only after the last pass', () => {
    const r = rig(0.05, 0);
    const shown: { name: string; at: number }[] = [];
    let endedAt = -1;
    playTimeline({
      clock: r.clock, cues, start: 5.1, length: 0.75, timers: r.timers, sound: r.sound,
      reached: (cue) => shown.push({ name: cue.name, at: r.clock.currentTime }),
      ended: () => (endedAt = r.clock.currentTime),
    });
    r.run();
    expect(shown.map((s) => s.name)).toEqual(['a', 'b', 'c']);
    shown.forEach((s, i) => expect(s.at).toBeGreaterThanOrEqual(5.1 + cues[i].time));
    expect(endedAt).toBeGreaterThanOrEqual(5.85);
  });

  it('stops for good when cancelled from a callback: no further sound, display or end, its preparation cancelled', () => {
    const r = rig(0.035, 0);
    let ended = 0;
    let prepCancelled = 0;
    const loop = playTimeline({
      clock: r.clock, cues, start: 5.1, length: 0.75, timers: r.timers,
      sound: (cue, when) => {
        r.sound(cue, when);
        if (cue.name === 'b') loop.cancel();
      },
      again: () => true,
      ended: () => ended++,
      preparing: { cancel: () => prepCancelled++ },
    });
    r.run();
    expect(r.sounds.map((s) => s.name)).toEqual(['a', 'b']);
    expect(r.running()).toBe(false);
    expect(ended).toBe(0);
    expect(prepCancelled).toBe(1);
  });

  it.each([
    { failing: 0, heard: [] },
    // Ticks at 5, 5.035 and 5.07 s reach 5.37 s: a and b only.
    { failing: 3, heard: ['a', 'b'] },
  ])('a check that fails on tick $failing stops the pass there: no timer, no further sound, no end', ({ failing, heard }) => {
    const r = rig(0.035, 0);
    let ticks = 0;
    let ended = 0;
    playTimeline({ clock: r.clock, cues, start: 5.1, length: 0.75, timers: r.timers, sound: r.sound, check: () => ticks++ < failing, ended: () => ended++ });
    r.run();
    expect(ticks).toBe(failing + 1);
    expect(r.sounds.map((s) => s.name)).toEqual(heard);
    expect(r.running()).toBe(false);
    expect(ended).toBe(0);
  });
});
