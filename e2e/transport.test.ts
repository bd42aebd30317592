import { beforeEach, describe, expect, it } from 'vitest';
import { openApp, useApp } from './harness';

interface Hooks {
  playArrangement(queue: unknown[], source: string): boolean;
  stop(): void;
  transport(): { ctx: AudioContext } | null;
  transportHooks: { marked: { add(fn: (mark: { index: number }) => void): void } };
}
type TestWindow = Window & { vonkaTest: Hooks; marked: number[] };

// The page's own transport, reached through the test hooks; sound starts without a user gesture.
describe('transport in the browser', () => {
  const app = useApp({ testHooks: true, browserArgs: ['--autoplay-policy=no-user-gesture-required'] });
  beforeEach(() => openApp(app.page));

  it('plays a four-chord list to its end, marking each entry in turn', async () => {
    const { page } = app;
    const started = await page.evaluate(() => {
      const win = window as unknown as TestWindow;
      const hooks = win.vonkaTest;
      const marked: number[] = (win.marked = []);
      hooks.transportHooks.marked.add((mark) => {
        if (marked.at(-1) !== mark.index) marked.push(mark.index);
      });
      const chord = (root: number) => ({ chord: { root, quality: 'maj' }, beats: 1 });
      return hooks.playArrangement([chord(0), chord(9), chord(5), chord(7)], 'progression');
    });
    expect(started).toBe(true);
    // Four beats at the default 90 BPM: the pass lasts about 2.9 s.
    await expect.poll(() => page.evaluate(() => (window as unknown as TestWindow).vonkaTest.transport() === null)).toBe(true);
    expect(await page.evaluate(() => (window as unknown as TestWindow).marked)).toEqual([0, 1, 2, 3]);
  });

  it('closes the shared context on the global stop', async () => {
    const { page } = app;
    const state = await page.evaluate(async () => {
      const hooks = (window as unknown as TestWindow).vonkaTest;
      hooks.playArrangement([{ chord: { root: 4, quality: 'min' }, beats: 16 }], 'progression');
      const ctx = hooks.transport()!.ctx;
      // Stop once the pass is really sounding.
      while (ctx.currentTime < 0.1) await new Promise((done) => requestAnimationFrame(done));
      hooks.stop();
      // close() settles the state asynchronously.
      if (ctx.state !== 'closed') await new Promise((done) => ctx.addEventListener('statechange', done));
      return { state: ctx.state, transport: hooks.transport() };
    });
    expect(state).toEqual({ state: 'closed', transport: null });
  });
});
