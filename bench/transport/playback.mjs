// Playback bench: the page's transport plays 60 s of accompaniment in headless Chromium against the
// real launcher, once with the main thread idle (the baseline) and once kept busy (20 ms blocked every
// 100 ms). For every event it records how far ahead of the audio clock it was scheduled; an event whose
// time had already passed when it was scheduled is late (goal: none).
// Usage: bash scripts/isolated.sh node bench/transport/playback.mjs   (DURATION=20 for a shorter pass; prints counts, no thresholds)
import { openLauncherPage, PAGE_URL } from '../browser.mjs';

const SECONDS = Number(process.env.DURATION ?? 60);

const browser = await openLauncherPage(['--autoplay-policy=no-user-gesture-required']);
const { context, page } = browser;
await context.addInitScript(() => {
  localStorage.setItem('vonka49.notationConfirmed.v1', '1');
  localStorage.setItem('vonka.test.hooks', '1');
});

/** Plays `seconds` of a queue at the default 90 BPM and reports the lead of every scheduled event. */
async function pass(busy) {
  await page.goto(PAGE_URL);
  await page.waitForSelector('#start-splash', { state: 'detached', timeout: 15000 });
  return page.evaluate(
    async ({ seconds, busy }) => {
      const hooks = window.vonkaTest;
      const leads = [];
      const ticks = [];
      hooks.setTransportEnv({
        scheduleEvent: (ctx, event, time, settings) => {
          leads.push(time - ctx.currentTime);
          hooks.k33ScheduleRhythmEvent(ctx, event, time, settings);
        },
      });
      const blocker = busy
        ? setInterval(() => {
            const end = performance.now() + 20;
            while (performance.now() < end);
          }, 100)
        : null;
      const beats = Math.round((seconds * 90) / 60 / 2) * 2;
      const queue = Array.from({ length: beats / 2 }, (_, i) => ({ chord: { root: (i * 5) % 12, quality: i % 2 ? 'min' : 'maj' }, beats: 2 }));
      let last = performance.now();
      hooks.transportHooks.ticked.add(() => {
        const now = performance.now();
        ticks.push(now - last);
        last = now;
      });
      hooks.playArrangement(queue, 'progression');
      const planned = hooks.transport().events.length;
      while (hooks.transport()) await new Promise((done) => setTimeout(done, 250));
      if (blocker) clearInterval(blocker);
      return { planned, leads, longestGapMs: Math.max(...ticks.slice(1)) };
    },
    { seconds: SECONDS, busy },
  );
}

try {
  console.log(`transport playback: ${SECONDS} s at 90 BPM, look-ahead 0.3 s, tick 35 ms`);
  console.log('  main thread             planned   scheduled   late   earliest lead ms   longest tick gap ms');
  for (const [label, busy] of [['idle (baseline)', false], ['busy 20 ms / 100 ms', true]]) {
    const r = await pass(busy);
    const late = r.leads.filter((lead) => lead < 0).length;
    console.log(
      `  ${label.padEnd(22)} ${String(r.planned).padStart(8)} ${String(r.leads.length).padStart(11)} ${String(late).padStart(6)} ${(Math.min(...r.leads) * 1000).toFixed(1).padStart(18)} ${r.longestGapMs.toFixed(1).padStart(21)}`,
    );
  }
} finally {
  await browser.close();
}
