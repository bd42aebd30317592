import { describe, expect, it } from 'vitest';
import { START_LEAD, type Timers } from './scheduler';
import { beatDetail, Metronome, METRO_HORIZON, METRO_TICK_MS } from './metronome';

interface Click { when: number; accent: boolean; at: number }

// A fake audio clock and timers: the interval and one-shot timers fire as the clock passes them. A clock
// that `runsFrom` a later time stands at 0 until then, as a fresh context does before its device starts.
function rig(startAt = 3, runsFrom = startAt) {
  let now = startAt;
  const clock = { get currentTime() { return now < runsFrom ? 0 : now; }, get state() { return 'running'; } };
  let interval: (() => void) | null = null;
  const pending: { due: number; fn: () => void }[] = [];
  const clicks: Click[] = [];
  const beats: [number, number][] = [];
  let releases = 0;
  const timers: Timers = {
    setInterval: (fn) => { interval = fn; return 1; },
    clearInterval: () => { interval = null; },
  };
  const metro = new Metronome({
    clock: () => clock,
    click: (when, accent) => clicks.push({ when, accent, at: clock.currentTime }),
    later: (ms, fn) => void pending.push({ due: now + ms / 1000, fn }),
    timers,
    release: () => { releases++; },
  }, (beat, countIn) => beats.push([beat, countIn]));
  /** Moves the clock by `seconds` in ticks of `stepMs`. */
  function run(seconds: number, stepMs = METRO_TICK_MS): void {
    const end = now + seconds;
    while (now < end - 1e-9) {
      now = Math.min(end, now + stepMs / 1000);
      for (const due of pending.filter((p) => p.due <= now + 1e-9)) {
        pending.splice(pending.indexOf(due), 1);
        due.fn();
      }
      interval?.();
    }
  }
  return { metro, clicks, beats, run, running: () => interval !== null, releases: () => releases };
}

describe('metronome scheduling', () => {
  it.each([
    ['regular ticks', 4, 120, METRO_TICK_MS],
    ['3/4 at 97.5 BPM', 3, 97.5, METRO_TICK_MS],
    ['6/8 with jittery late ticks', 6, 200, 290],
  ])('%s: every click once, on the grid, never in the past, accented on each bar', (_, meter, bpm, stepMs) => {
    const r = rig();
    r.metro.start(bpm, meter, false);
    r.run(6, stepMs);
    const period = 60 / bpm;
    const first = 3 + START_LEAD;
    for (const click of r.clicks) {
      const k = Math.round((click.when - first) / period);
      expect(click.when).toBeCloseTo(first + k * period, 9);
      expect(click.accent).toBe(k % meter === 0);
      expect(click.when).toBeGreaterThanOrEqual(click.at);
      expect(click.when).toBeLessThan(click.at + METRO_HORIZON);
    }
    const times = r.clicks.map((c) => c.when);
    expect(new Set(times).size).toBe(times.length);
    expect([...times].sort((a, b) => a - b)).toEqual(times);
    if (stepMs <= METRO_TICK_MS) expect(r.clicks.length).toBe(Math.ceil((6 + METRO_HORIZON - START_LEAD) / period));
  });

  it('waits for a fresh clock to run: its first click comes a lead after, never before', () => {
    const r = rig(0, 0.3);
    r.metro.start(120, 4, false);
    r.run(0.25);
    expect(r.clicks).toEqual([]);
    r.run(1);
    expect(r.clicks[0].when).toBeCloseTo(0.3 + START_LEAD, 9);
    for (const click of r.clicks) expect(click.when).toBeGreaterThanOrEqual(click.at);
  });

  it('counts in one bar of ordinary clicks, then numbers the bar from beat 1', () => {
    const r = rig();
    r.metro.start(120, 4, true);
    r.run(4.2);
    expect(r.beats.slice(0, 6)).toEqual([[0, 4], [1, 3], [2, 2], [3, 1], [0, 0], [1, 0]]);
    expect(r.beats.slice(0, 6).map(([b, n]) => beatDetail(b, n, 4))).toEqual([
      'Décompte · 4 temps restants', 'Décompte · 3 temps restants', 'Décompte · 2 temps restants',
      'Décompte · 1 temps restants', 'Temps 1 sur 4', 'Temps 2 sur 4',
    ]);
  });

  it('changes tempo on the bar line after the count-in, as the tempo of each bar says', () => {
    const r = rig();
    r.metro.start(999, 2, true, (bar) => [60, 60, 120, 150][Math.min(bar, 3)]);
    r.run(7.6);
    const first = 3 + START_LEAD;
    // Count-in and bars 0 and 1 at the first bar's tempo, then 120 and 150.
    const gaps = [1, 1, 1, 1, 1, 1, 0.5, 0.5, 0.4];
    const expected = gaps.reduce<number[]>((times, gap) => [...times, times[times.length - 1] + gap], [first]);
    expect(r.clicks.map((c) => c.when)).toEqual(expected.map((t) => expect.closeTo(t, 9)));
    expect(r.clicks.map((c) => c.accent)).toEqual(expected.map((_, i) => i % 2 === 0));
  });

  it('stops scheduling at stop, and beats of an earlier run never show', () => {
    const r = rig();
    r.metro.start(60, 4, false);
    r.run(0.05);
    expect(r.clicks).toHaveLength(1);
    r.metro.stop();
    expect(r.running()).toBe(false);
    r.metro.start(60, 3, false);
    r.run(0.2);
    // The first run's click was due at 3.1; only the new run's first beat shows, once.
    expect(r.beats).toEqual([[0, 0]]);
    r.metro.stop();
    const count = r.clicks.length;
    r.run(2);
    expect(r.clicks).toHaveLength(count);
  });

  it('releases the audio once per stop of a running metronome, never on a restart or an idle stop', () => {
    const r = rig();
    r.metro.stop();
    r.metro.start(90, 4, true);
    r.run(0.5);
    r.metro.start(120, 3, false);
    r.run(0.5);
    expect(r.releases()).toBe(0);
    r.metro.stop();
    r.metro.stop();
    expect(r.releases()).toBe(1);
  });
});
