// Players schedule on their audio context's clock, which Playwright's clock does not drive. Here every
// context's clock follows the page's `performance.now()`, which it does: a player then moves only as far
// as the test runs time forward, however busy the machine. Sounds land at once, which tests ignore.
import type { Page } from 'playwright-core';

/** Installs Playwright's clock and ties every audio context's clock to it, from its creation; before the page loads. */
export async function audioClockFollowsPage(page: Page): Promise<void> {
  await page.clock.install();
  await page.addInitScript(() => {
    const origin = new WeakMap<BaseAudioContext, number>();
    Object.defineProperty(AudioContext.prototype, 'currentTime', {
      configurable: true,
      get(this: AudioContext) {
        if (!origin.has(this)) origin.set(this, performance.now());
        return (performance.now() - origin.get(this)!) / 1000;
      },
    });
  });
}
