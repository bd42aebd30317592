import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { COUNT_IN_KEY } from '../audio/count-in';
import { liveContextClass, type LiveRecordingContext, type RecordedNode } from '../audio/recording-context';
import { SCHEDULE_HORIZON, START_LEAD } from '../audio/scheduler';
import { loadShippedConfig } from '../theory/config-fixture';
import { fakeStorage } from '../theory/storage-fixture';
import { arr32Play, arr32SetPlayerView, arr32State, arr32Stop } from './arranger-player';
import { arr32Load, arr32Project } from './arranger-state';

beforeAll(loadShippedConfig);

/** The played arrangement on a context whose clock the test moves, with the timers faked. */
function world(countIn: boolean) {
  vi.useFakeTimers();
  vi.stubGlobal('localStorage', fakeStorage({ [COUNT_IN_KEY]: String(countIn) }));
  // The accompaniment settings' fields are absent: their defaults apply.
  vi.stubGlobal('document', { getElementById: () => null });
  // The demonstration song, at 120 BPM: a bar lasts 2 s.
  arr32Load();
  arr32Project.bpm = 120;
  const { made, Made } = liveContextClass();
  vi.stubGlobal('AudioContext', Made);
  const shown: { now: number; status: string; progress: number | null; section: number }[] = [];
  let last = { progress: null as number | null, section: -1 };
  const now = () => made[0]?.currentTime ?? 0;
  arr32SetPlayerView({
    status: (status) => shown.push({ now: now(), status, ...last }),
    playing: () => undefined,
    exporting: () => undefined,
    progress: (progress) => (last = { ...last, progress }),
    section: (section) => (last = { ...last, section }),
  });
  // Every start, with the clock when it was scheduled; a click is an oscillator straight to the output.
  const starts = (ctx: LiveRecordingContext) => {
    const isClick = (node: RecordedNode) => node.kind === 'oscillator' && node.outputs[0]?.outputs[0] === ctx.destination;
    const started = ctx.nodes.filter((node) => node.started !== undefined);
    return {
      clicks: started.filter(isClick).map((node) => ({ time: node.started!, accent: node.param('frequency').value > 1000 })),
      sounds: started.filter((node) => !isClick(node)).map((node) => node.started!),
    };
  };
  return {
    made,
    shown,
    starts: () => starts(made[0]),
    /** Moves the clock in 35 ms ticks for `seconds`, firing the loop's timer each time. */
    run(seconds: number) {
      for (let t = 0; t < seconds; t += 0.035) {
        made[0].currentTime += 0.035;
        vi.advanceTimersByTime(35);
      }
    },
  };
}

afterEach(() => {
  arr32Stop();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

/** The fresh context's clock stands at 0 until the first tick moves it: the plan starts from there. */
const FIRST = 0.035 + START_LEAD;

describe('arranger playback and its count-in', () => {
  it.each([
    ['without a count-in', false, [], FIRST],
    ['with a count-in', true, [[0, true], [0.5, false], [1, false], [1.5, false]], FIRST + 2],
  ])('%s: the clicks on the audio clock, then the first chord one bar after the first click', (_, countIn, clicks, firstSound) => {
    const w = world(countIn);
    arr32Play();
    w.run(3);
    const { clicks: played, sounds } = w.starts();
    expect(played.map((click) => [click.time - FIRST, click.accent])).toEqual(clicks.map(([time, accent]) => [expect.closeTo(time as number, 9), accent]));
    expect(Math.min(...sounds)).toBeCloseTo(firstSound, 9);
    // The displays count from the first real beat: nothing moves, no bar is named before it.
    const early = w.shown.filter((look) => look.now < firstSound);
    expect(early.every((look) => look.progress === null && look.section === -1 && !/mesure/.test(look.status))).toBe(true);
    expect(w.shown.find((look) => look.now >= firstSound)?.status).toMatch(/^▶ Lecture en cours · mesure 1 \/ \d+ · 120 BPM$/);
  });

  it('schedules every click ahead of the clock, never later than the horizon', () => {
    const w = world(true);
    const scheduledAt: number[] = [];
    let seen = 0;
    const leads = () => {
      const clicks = w.starts().clicks;
      for (const click of clicks.slice(seen)) scheduledAt.push(click.time - w.made[0].currentTime);
      seen = clicks.length;
    };
    arr32Play();
    leads();
    for (let i = 0; i < 80; i++) {
      w.run(0.035);
      leads();
    }
    expect(scheduledAt).toHaveLength(4);
    for (const lead of scheduledAt) {
      expect(lead).toBeGreaterThanOrEqual(0);
      expect(lead).toBeLessThan(SCHEDULE_HORIZON);
    }
  });

  it('stops the whole playback on a stop during the count-in', () => {
    const w = world(true);
    arr32Play();
    w.run(0.6);
    const clicked = w.starts().clicks.length;
    expect(clicked).toBeGreaterThan(0);
    arr32Stop();
    w.run(5);
    expect(w.starts()).toEqual({ clicks: expect.any(Array), sounds: [] });
    expect(w.starts().clicks).toHaveLength(clicked);
    expect(arr32State.playing).toBe(false);
    expect(w.made[0].state).toBe('closed');
    expect(w.shown.some((look) => /mesure/.test(look.status))).toBe(false);
  });
});
