import { afterEach, describe, expect, it } from 'vitest';
import { RecordingContext } from '../audio/recording-context';
import { START_LEAD } from '../audio/scheduler';
import { tab26EmptyStep, type TabStep } from '../theory/tab-model';
import { tab26Play, tab26Playing, tab26SetPlayerView, tab26Stop, type PlayRequest } from './tab-player';
import { tab26PassPlan, tab26ValidBounds } from './tab-player-plan';

/** A recording context with a clock the test moves; every source remembers when it was made. */
class ClockContext extends RecordingContext {
  state: AudioContextState = 'running';
  made: { source: ReturnType<RecordingContext['createBufferSource']>; now: number }[] = [];
  constructor() {
    super(48000, 5);
    const create = this.createBufferSource;
    this.createBufferSource = () => {
      const source = create();
      this.made.push({ source, now: this.currentTime });
      return source;
    };
  }
  close() {
    this.state = 'closed';
    return Promise.resolve();
  }
}

function world() {
  const ctx = new ClockContext();
  let tick: (() => void) | null = null;
  const log: string[] = [];
  const passTempos: number[] = [];
  tab26SetPlayerView({
    status: (text) => log.push(text),
    started: () => undefined,
    mark: (mark) => log.push('col ' + (mark.step + 1)),
    passDone: (tempo) => passTempos.push(tempo),
    stopped: () => log.push('stopped'),
  });
  const env = {
    hasAudio: () => true,
    newContext: () => ctx as unknown as AudioContext,
    prepare: () => ({ cancel: () => undefined }),
    timers: { setInterval: (fn: () => void) => ((tick = fn), 1), clearInterval: () => void (tick = null) },
  };
  return {
    ctx, log, passTempos, env,
    /** Moves the clock in 35 ms ticks for `seconds`, or until the player stops. */
    run(seconds: number) {
      for (let t = 0; t < seconds && tick; t += 0.035) {
        ctx.currentTime += 0.035;
        tick();
      }
    },
  };
}

const note = (beats: number, string: number, fret: number | null): TabStep => {
  const step = tab26EmptyStep(beats);
  step.notes[string] = fret;
  return step;
};

const RIFF = [note(1, 0, 3), note(0.5, 1, 5), note(0.5, 2, null), note(2, 5, 7)];

function request(over: Partial<PlayRequest> = {}): PlayRequest {
  return {
    practice: false, looping: false, accelerate: false, target: 120, tempo: 120,
    pass: (tempo) => ({ steps: RIFF, plan: tab26PassPlan(RIFF, 0, RIFF.length - 1, tempo, 88, null), backing: [] }),
    ...over,
  };
}

afterEach(() => tab26Stop(false));

describe('tab player on a fake clock', () => {
  it('schedules every note once, never before the clock, marks each column and ends the pass', () => {
    const w = world();
    tab26Play(request(), w.env);
    w.run(5);
    expect(tab26Playing()).toBe(false);
    expect(w.ctx.made).toHaveLength(3);
    for (const { source, now } of w.ctx.made) expect(source.started!).toBeGreaterThanOrEqual(now);
    expect(w.ctx.made.map(({ source }) => source.started! - 5 - START_LEAD)).toEqual([
      expect.closeTo(0, 6), expect.closeTo(0.5 + 0.008, 6), expect.closeTo(1 + 0.04, 6),
    ]);
    expect(w.log).toEqual(['col 1', 'col 2', 'col 3', 'col 4', 'stopped', '✓ Riff terminé (1 passage).']);
    expect(w.ctx.state).toBe('closed');
  });

  it('loops with no gap, each pass starting where the last one ends, raising the practice tempo by 5 up to the target', () => {
    const w = world();
    tab26Play(request({ practice: true, looping: true, accelerate: true, tempo: 100, target: 112 }), w.env);
    w.run(14);
    expect(w.passTempos.slice(0, 5)).toEqual([100, 105, 110, 112, 112]);
    expect(w.log).toContain('↻ Boucle 2 terminée · 110 BPM · appuie sur Arrêter pour finir.');
    for (const { source, now } of w.ctx.made) expect(source.started!).toBeGreaterThanOrEqual(now);
    // The riff lasts 4 beats; its first note opens each pass.
    const firsts = w.ctx.made.filter((_, i) => i % 3 === 0).map(({ source }) => source.started!);
    expect(firsts.length).toBeGreaterThan(w.passTempos.length);
    const tempos = firsts.map((_, pass) => Math.min(112, 100 + 5 * pass));
    expect(firsts.slice(1).map((t, pass) => t - firsts[pass])).toEqual(tempos.slice(0, -1).map((bpm) => expect.closeTo(4 * 60 / bpm, 9)));
    tab26Stop();
    expect(w.log.slice(-2)).toEqual(['stopped', '■ Lecture arrêtée.']);
    expect(tab26Playing()).toBe(false);
  });

  it('counts in one bar before the first pass only: the first note one bar after the first click', () => {
    const w = world();
    tab26Play(request({ countIn: true, practice: true, looping: true }), w.env);
    // No column shows during the count-in: the bar ends at 0.1 + 2 s.
    w.run(2.05);
    expect(w.log).toEqual([]);
    w.run(5);
    const clicks = w.ctx.of('oscillator').map((o) => o.started!);
    expect(clicks.map((t) => t - clicks[0])).toEqual([0, 0.5, 1, 1.5].map((t) => expect.closeTo(t, 9)));
    expect(w.ctx.of('oscillator').map((o) => (o as unknown as { frequency: { value: number } }).frequency.value)).toEqual([1100, 780, 780, 780]);
    // 120 BPM: the bar lasts 2 s; the second pass starts without one.
    expect(w.ctx.made[0].source.started! - clicks[0]).toBeCloseTo(2, 9);
    expect(w.passTempos.length).toBeGreaterThan(1);
  });

  it('stops everything on a stop during the count-in', () => {
    const w = world();
    tab26Play(request({ countIn: true }), w.env);
    w.run(0.6);
    tab26Stop();
    expect(tab26Playing()).toBe(false);
    w.run(5);
    expect(w.ctx.made).toHaveLength(0);
    expect(w.ctx.of('oscillator').length).toBeLessThan(4);
    expect(w.log).toEqual(['stopped', '■ Lecture arrêtée.']);
    expect(w.ctx.state).toBe('closed');
  });

  it('refuses bounds out of order and stops', () => {
    const w = world();
    tab26Play(request({ pass: () => null }), w.env);
    expect(tab26Playing()).toBe(false);
    expect(w.log.at(-1)).toBe('Définis un début A inférieur ou égal à la fin B.');
  });

  it('reports a context that cannot start', () => {
    const w = world();
    tab26Play(request(), { ...w.env, newContext: () => { throw new Error('refus'); } });
    expect(w.log).toEqual(['Impossible de démarrer l’audio : refus']);
  });
});

describe('pass plan', () => {
  it.each([
    [0, 3, 4, true], [2, 2, 4, true], [3, 2, 4, false], [-1, 2, 4, false], [0, 4, 4, false], [0.5, 2, 4, false],
  ])('bounds %s..%s in %s steps: %s', (first, last, count, ok) => {
    expect(tab26ValidBounds(first, last, count)).toBe(ok);
  });

  it('plays one step from its offset when A = B', () => {
    const plan = tab26PassPlan(RIFF, 2, 2, 60, 100, null);
    expect(plan.offset).toBe(1.5);
    expect(plan.marks).toEqual([{ time: 0, step: 2, beat: 1.5 }]);
    expect(plan.end).toBe(0.5);
  });

  it('silences notes in composer rests and ends notes where a rest begins', () => {
    const steps = [note(4, 0, 3), note(4, 0, 5), note(4, 0, 7), note(4, 0, 8)];
    const composer = [{ root: 0, quality: 'maj', beats: 4 }, { root: 7, quality: 'maj', beats: 2 }, { rest: true, beats: 4 }, { root: 5, quality: 'maj', beats: 6 }];
    const plan = tab26PassPlan(steps, 0, 3, 60, 100, composer);
    expect(plan.notes.map((n) => [n.step, n.seconds])).toEqual([[0, 4], [1, 2], [3, 4]]);
    const free = tab26PassPlan(steps, 0, 3, 60, 100, null);
    expect(free.notes.map((n) => n.seconds)).toEqual([4, 4, 4, 4]);
  });

  it('spreads strings, applies the feel and shares the volume between sounding cells', () => {
    const step = tab26EmptyStep(1);
    step.notes = [0, 2, 2, null, null, null];
    step.feel = 0.04;
    const [low, , high] = tab26PassPlan([step], 0, 0, 60, 50, null).notes;
    expect(low.time).toBeCloseTo(0.04);
    expect(high.time).toBeCloseTo(0.04 + 0.016);
    expect(low.volume).toBeCloseTo((0.14 / Math.sqrt(3)) * 0.5);
  });
});
