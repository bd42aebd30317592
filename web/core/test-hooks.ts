// Browser tests observe internals (a scheduled note, a timer) through `window.vonkaTest`, which exists
// only when the test set localStorage 'vonka.test.hooks' to '1' before the page loaded.
import { readRaw } from './storage';

type TestWindow = Window & { vonkaTest?: Record<string, unknown> };

const enabled = typeof window !== 'undefined' && readRaw('vonka.test.hooks') === '1';

export function exposeForTests(name: string, value: unknown): void {
  if (!enabled) return;
  const win = window as TestWindow;
  win.vonkaTest ??= {};
  win.vonkaTest[name] = value;
}
