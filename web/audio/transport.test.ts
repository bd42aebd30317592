import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { stop } from './players';
import type { RhythmEvent } from './rhythm-events';
import { cleanRhythmSettings } from './rhythm-settings';
import { SCHEDULE_HORIZON } from './scheduler';
import { playArrangement, setTransportEnv, transport, transportHooks, type QueueItem } from './transport';

loadShippedConfig();

/** A context whose clock the test moves, and timers the test fires. */
function fakeWorld(countIn = false) {
  const ctx = { currentTime: 0, state: 'running' };
  const clicks: { time: number; accent: boolean; now: number }[] = [];
  const intervals = new Map<number, () => void>();
  let nextId = 1;
  const scheduled: { event: RhythmEvent; time: number; now: number }[] = [];
  let failWith: Error | null = null;
  const prepared = { notes: 0, cancelled: false };
  setTransportEnv({
    prepare: (_, notes) => {
      prepared.notes = notes.length;
      return { cancel: () => (prepared.cancelled = true) };
    },
    context: () => ctx as unknown as BaseAudioContext,
    settings: () => cleanRhythmSettings({ bpm: 120 }),
    countIn: () => countIn,
    click: (_, time, accent) => clicks.push({ time, accent, now: ctx.currentTime }),
    scheduleEvent: (_, event, time) => {
      if (failWith) throw failWith;
      scheduled.push({ event, time, now: ctx.currentTime });
    },
    timers: {
      setInterval: (fn) => {
        intervals.set(nextId, fn);
        return nextId++;
      },
      clearInterval: (id) => void intervals.delete(id as number),
    },
  });
  return {
    ctx,
    intervals,
    clicks,
    scheduled,
    prepared,
    fail: (error: Error) => (failWith = error),
    /** Moves the clock by `seconds` and fires every live interval once. */
    advance(seconds: number) {
      ctx.currentTime += seconds;
      for (const fn of [...intervals.values()]) fn();
    },
  };
}

const log: string[] = [];
const marks: number[] = [];
transportHooks.stopped.add((source) => log.push(`stopped ${source}`));
transportHooks.ended.add((source) => log.push(`ended ${source}`));
transportHooks.message.add((text) => log.push(text));
transportHooks.marked.add((mark) => {
  if (marks.at(-1) !== mark.index) marks.push(mark.index);
});

const chord = (root: number, beats: number): QueueItem => ({ chord: { root, quality: 'maj' }, beats });
const FOUR_CHORDS = [chord(0, 4), chord(9, 2), chord(5, 0.5), chord(7, 4)];

beforeEach(() => {
  log.length = 0;
  marks.length = 0;
});
afterEach(() => {
  stop();
  setTransportEnv(null);
});

describe('transport', () => {
  // Punctual 35 ms ticks, and ticks arriving anywhere from 1 to 120 ms apart.
  const punctual = () => 0.035;
  let seed = 7;
  const jittery = () => {
    seed = (seed * 1103515245 + 12345) % 2 ** 31;
    return 0.001 + (seed / 2 ** 31) * 0.119;
  };

  it.each([
    ['punctual', punctual],
    ['jittery', jittery],
  ])('schedules every event once, on time and within the horizon (%s timer)', (_, gap) => {
    const world = fakeWorld();
    expect(playArrangement(FOUR_CHORDS, 'progression')).toBe(true);
    const t = transport!;
    const plan = t.events;
    let ticks = 0;
    while (transport === t && ticks++ < 10000) world.advance(gap());

    expect(transport).toBeNull();
    expect(world.scheduled.map((s) => s.event)).toEqual(plan);
    expect(new Set(world.scheduled.map((s) => s.event)).size).toBe(plan.length);
    for (const { event, time, now } of world.scheduled) {
      expect(time).toBe(t.started + event.beat * 0.5);
      expect(time).toBeGreaterThanOrEqual(now);
      expect(time).toBeLessThan(now + SCHEDULE_HORIZON);
    }
    expect(marks).toEqual([0, 1, 2, 3]);
    expect(log).toEqual(['stopped null', 'stopped progression', 'ended progression']);
    expect(world.ctx.currentTime).toBeGreaterThanOrEqual(t.started + 10.5 * 0.5 + 0.2);
    expect(world.intervals.size).toBe(0);
    // The plan's strokes were handed over to be made ahead, and dropped with the pass.
    expect(world.prepared.notes).toBeGreaterThan(6 * 10);
    expect(world.prepared.cancelled).toBe(true);
  });

  it('schedules nothing after a stop, even from a tick already on its way', () => {
    const world = fakeWorld();
    playArrangement(FOUR_CHORDS, 'song');
    const tick = [...world.intervals.values()][0];
    for (let i = 0; i < 20; i++) world.advance(0.035);
    const before = world.scheduled.length;
    expect(before).toBeGreaterThan(0);

    stop();
    tick();
    world.advance(0.035);
    expect(world.scheduled).toHaveLength(before);
    expect(world.intervals.size).toBe(0);
    expect(log).toEqual(['stopped null', 'stopped song']);
  });

  it('counts in one bar on the audio clock: the first chord one bar after the first click, no mark before it', () => {
    const world = fakeWorld(true);
    playArrangement(FOUR_CHORDS, 'progression');
    const t = transport!;
    while (transport === t && world.ctx.currentTime < 2.5) world.advance(0.035);
    const first = world.clicks[0].time;
    expect(world.clicks.map((c) => [c.time - first, c.accent])).toEqual([[0, true], [0.5, false], [1, false], [1.5, false]]);
    for (const click of world.clicks) {
      expect(click.time).toBeGreaterThanOrEqual(click.now);
      expect(click.time).toBeLessThan(click.now + SCHEDULE_HORIZON);
    }
    // 120 BPM in 4/4: one bar is 2 s.
    expect(world.scheduled[0].time).toBe(first + 2);
    expect(Math.min(...world.scheduled.map((s) => s.time))).toBe(first + 2);
    expect(marks).toEqual([0]);
  });

  it('stops the whole playback on a stop during the count-in', () => {
    const world = fakeWorld(true);
    playArrangement(FOUR_CHORDS, 'song');
    for (let i = 0; i < 20; i++) world.advance(0.035);
    expect(world.clicks.length).toBeGreaterThan(0);
    const clicked = world.clicks.length;
    stop();
    for (let i = 0; i < 100; i++) world.advance(0.035);
    expect(world.clicks).toHaveLength(clicked);
    expect(world.scheduled).toEqual([]);
    expect(marks).toEqual([]);
    expect(transport).toBeNull();
    expect(log).toEqual(['stopped null', 'stopped song']);
  });

  it('stops the running pass when another starts', () => {
    const world = fakeWorld();
    playArrangement(FOUR_CHORDS, 'songwriter');
    const first = transport;
    playArrangement([chord(2, 1)], 'preview');
    expect(transport).not.toBe(first);
    expect(first!.playing).toBe(false);
    expect(world.intervals.size).toBe(1);
    expect(log).toEqual(['stopped null', 'stopped songwriter']);
  });

  it('ends the pass with the error when scheduling throws', () => {
    const world = fakeWorld();
    world.fail(new Error('nœud refusé'));
    expect(playArrangement(FOUR_CHORDS, 'progression')).toBe(true);
    // The clock runs from the first tick on.
    world.advance(0.035);
    expect(transport).toBeNull();
    expect(world.intervals.size).toBe(0);
    expect(log).toEqual(['stopped null', 'stopped progression', 'Audio indisponible : nœud refusé']);
  });

  it('refuses an empty queue and a missing context', () => {
    fakeWorld();
    expect(playArrangement([], 'progression')).toBe(false);
    expect(log.at(-1)).toBe('Ajoute des accords pour lancer l’accompagnement.');
    setTransportEnv({ context: () => null });
    expect(playArrangement(FOUR_CHORDS, 'progression')).toBe(false);
    expect(transport).toBeNull();
  });
});
