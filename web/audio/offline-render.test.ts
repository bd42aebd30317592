import { describe, expect, it } from 'vitest';
import { RENDER_MARGIN, RenderCancelled, renderOffline, type RenderJob } from './offline-render';
import { RecordingContext } from './recording-context';

/**
 * An offline context that renders instantly: it stops at each asked time in order and waits there for
 * `resume`, as the browser's does. It keeps every fake made, so tests can look at the last one.
 */
class FakeOffline extends RecordingContext {
  static made: FakeOffline[] = [];
  stops: { time: number; reached: () => void }[] = [];
  private resumed: (() => void) | null = null;
  resumes = 0;
  finished = false;
  constructor(_channels: number, public length: number, rate: number) {
    super(rate);
    FakeOffline.made.push(this);
  }
  suspend(time: number): Promise<void> {
    return new Promise((reached) => this.stops.push({ time, reached }));
  }
  resume(): Promise<void> {
    this.resumes++;
    this.resumed?.();
    return Promise.resolve();
  }
  async startRendering(): Promise<{ length: number }> {
    for (const stop of [...this.stops].sort((a, b) => a.time - b.time)) {
      this.currentTime = stop.time;
      const resumed = new Promise<void>((go) => (this.resumed = go));
      stop.reached();
      await resumed;
    }
    this.currentTime = this.length / this.sampleRate;
    this.finished = true;
    return { length: this.length };
  }
}

const Fake = FakeOffline as unknown as typeof OfflineAudioContext;

/** Events every quarter second; the job records when (on the render's clock) each one was made. */
function job(duration: number, fail?: number) {
  const made: { time: number; at: number }[] = [];
  const times = Array.from({ length: Math.floor((duration - 1) * 4) }, (_, i) => 0.06 + i * 0.25).reverse();
  const plan: RenderJob<number> = {
    duration,
    events: times,
    timeOf: (time) => time,
    schedule: (ctx, _event, time) => {
      if (fail !== undefined && time > fail) throw new Error('voix cassée');
      made.push({ time, at: ctx.currentTime });
    },
  };
  return { plan, made, count: times.length };
}

describe('offline renderer', () => {
  it.each([
    { duration: 3, step: 2 },
    { duration: 12.4, step: 2 },
    { duration: 9, step: 1 },
    { duration: 7, step: 0.5 },
  ])('makes each voice once, in time order, at most a step and its margin ahead of it and, after the start, more than its guard ($duration s, step $step s)', async ({ duration, step }) => {
    const { plan, made, count } = job(duration);
    await renderOffline(plan, { context: Fake, step });
    expect(made.map((m) => m.time)).toEqual([...plan.events].sort((a, b) => a - b));
    expect(made).toHaveLength(count);
    for (const { time, at } of made) {
      // Ahead of the clock by more than a voice's "not before now" guard (3 ms), so the guard never moves it.
      expect(time - at).toBeGreaterThan(at === 0 ? 0 : 0.003);
      expect(time - at).toBeLessThan(step + RENDER_MARGIN + 1e-9);
    }
  });

  it('schedules everything before rendering when asked to, still telling progress', async () => {
    const { plan, made } = job(6);
    const seen: number[] = [];
    await renderOffline(plan, { context: Fake, step: Infinity, progress: (f) => seen.push(f) });
    expect(made.every((m) => m.at === 0)).toBe(true);
    expect(seen.length).toBeGreaterThan(1);
  });

  it.each([3, 10, 30.5, 180])('tells progress rising at each step, reaching 1 exactly once, at the end (%s s)', async (duration) => {
    const seen: number[] = [];
    await renderOffline(job(duration).plan, { context: Fake, progress: (f) => seen.push(f) });
    expect(seen.filter((f) => f === 1)).toHaveLength(1);
    expect(seen.at(-1)).toBe(1);
    seen.forEach((f, i) => i > 0 && expect(f).toBeGreaterThan(seen[i - 1]));
  });

  it('stops for good when cancelled: no further voice, no resume, no completion', async () => {
    const controller = new AbortController();
    const { plan, made, count } = job(20);
    const seen: number[] = [];
    const render = renderOffline(plan, {
      context: Fake,
      signal: controller.signal,
      progress: (f) => {
        seen.push(f);
        if (f > 0.3) controller.abort();
      },
    });
    await expect(render).rejects.toBeInstanceOf(RenderCancelled);
    const fake = FakeOffline.made.at(-1)!;
    const resumes = fake.resumes;
    const voices = made.length;
    await new Promise((done) => setTimeout(done, 10));
    expect(fake.resumes).toBe(resumes);
    expect(made.length).toBe(voices);
    expect(voices).toBeLessThan(count);
    expect(fake.finished).toBe(false);
    expect(seen).not.toContain(1);
  });

  it('refuses at once when cancelled before it starts, and fails with the voice’s error', async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(renderOffline(job(5).plan, { context: Fake, signal: controller.signal })).rejects.toBeInstanceOf(RenderCancelled);
    await expect(renderOffline(job(10, 6).plan, { context: Fake })).rejects.toThrow('voix cassée');
  });
});
