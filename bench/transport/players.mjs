// Players bench: the tab player, Guitar Master's picking model and the pentatonic and jam workshops
// (metronome and backing) each play `DURATION` seconds (60 by default) in headless Chromium against the
// real launcher, on a freshly loaded page (cold voice cache, fresh context: the first chord counts),
// once with the main thread idle (the baseline) and once kept busy (20 ms blocked every 100 ms).
// Every source start on a live context is recorded with its lead over the audio clock. A note with
// under 3.5 ms of lead was pushed to "as soon as possible" by its voice, or nearly: it is late (goal:
// none). A player whose pass is shorter than the duration is started again at once (the picking model
// plays two bars, each start on a fresh context).
// The tab player and the arranger also play with the count-in on (see `countedIn`).
// Usage: bash scripts/isolated.sh node bench/transport/players.mjs   (DURATION=20 for shorter passes; PLAYERS=tab,master to
// choose among tab, master, penta, jam, pentaDemo, songs, riff, tab-countin, arranger-countin)
import { openLauncherPage, PAGE_URL } from '../browser.mjs';

const SECONDS = Number(process.env.DURATION ?? 60);
const LATE = 0.0035;

const RIFF = {
  name: 'Riff banc',
  bpm: 120,
  steps: Array.from({ length: 32 }, (_, i) => ({ notes: [null, null, null, (i % 7) + 2, i % 3 ? null : 5, (i * 3) % 12], beats: 0.5 })),
};

async function sidebar(page, target) {
  const group = page.locator('#k46Sidebar details.k46-group', { has: page.locator(`[data-k46-target="${target}"]`) });
  if ((await group.count()) > 0 && !(await group.evaluate((d) => d.open))) await group.locator('summary').click();
  await page.click(`#k46Sidebar [data-k46-target="${target}"]`);
}

/** Each player: how to reach it, start it, tell whether it still runs, and stop it. */
const PLAYERS = {
  tab: {
    label: 'tab player (loop A→B, 120 BPM)',
    async open(page) {
      await sidebar(page, 'tab');
      await page.locator('#tab26Workspace').waitFor({ state: 'visible' });
      await page.check('#tab26LoopEnabled');
    },
    start: (page) => page.click('#tab26Play'),
    running: (page) => page.isDisabled('#tab26Play'),
    stop: (page) => page.click('#tab26Stop'),
  },
  master: {
    label: 'Guitar Master picking model',
    async open(page) {
      await sidebar(page, 'master');
      await page.locator('#master24Play').waitFor({ state: 'visible' });
    },
    start: (page) => page.click('#master24Play'),
    running: (page) => page.isDisabled('#master24Play'),
    stop: (page) => page.click('#master24StopBtn'),
  },
  penta: {
    label: 'pentatonic workshop metronome',
    async open(page) {
      await sidebar(page, 'advanced');
      await page.click('#k488SelectPenta');
    },
    start: (page) => page.click('#k486Metro'),
    running: async (page) => (await page.textContent('#k486Metro')).startsWith('■'),
    stop: (page) => page.click('#k486Metro'),
  },
  jam: {
    label: 'jam workshop backing (60 BPM)',
    async open(page) {
      await sidebar(page, 'advanced');
      await page.click('#k488SelectJam');
      await page.selectOption('#k487Bpm', '60');
      await page.selectOption('#k487Rounds', '4');
    },
    start: (page) => page.click('#k487Start'),
    running: (page) => page.evaluate(() => window.vonkaBenchStarts.running()),
    stop: (page) => page.click('#k487Stop'),
  },
};

// The course's players, moved onto the audio clock: the pentatonic workshop's demonstration, the first
// songs' accompaniment (its grid repeated) and the first riff played slowly. Each runs while its sounds
// keep coming.
const whileSounding = (page) => page.evaluate(() => window.vonkaBenchStarts.running());
Object.assign(PLAYERS, {
  pentaDemo: {
    label: 'pentatonic workshop demonstration',
    async open(page) {
      await sidebar(page, 'advanced');
      await page.click('#k488SelectPenta');
    },
    start: (page) => page.click('#k486ListenScale'),
    running: async (page) => (await page.textContent('#k486ListenScale')).startsWith('■'),
    stop: (page) => page.click('#k486ListenScale'),
  },
  songs: {
    label: 'first songs accompaniment',
    async open(page) {
      await sidebar(page, 'firstsongs');
      await page.locator('#k499SongPlay').waitFor({ state: 'visible' });
      await page.check('#k499Loop');
    },
    start: (page) => page.click('#k499SongPlay'),
    running: (page) => page.isDisabled('#k499SongPlay'),
    stop: (page) => page.click('#k499SongStop'),
  },
  riff: {
    label: 'first riff, slowly',
    async open(page) {
      await sidebar(page, 'firstriff');
      await page.locator('#k499RiffSlow').waitFor({ state: 'visible' });
    },
    start: (page) => page.click('#k499RiffSlow'),
    running: whileSounding,
    stop: async () => {},
  },
});

// Count-in: players started with the shared "Décompte avant la lecture" on, through their own toggle.
// Every click must lie on the bar's grid of the audio clock (first click + i beats, accent on the first),
// ahead of the clock (not late), and the playback's first sound exactly one bar after the first click.
// `report` reads the clicks of every start and turns the setting off again for the passes that follow.
const CLICK_HZ = { 1100: true, 780: false };
const countedIn = (base, { label, workspace, beatSec }) => ({
  ...base,
  label,
  async open(page) {
    await base.open(page);
    await page.check(`${workspace} [data-count-in]`);
    await page.evaluate((hz) => {
      // Per context: its clicks (a sine at a click's pitch) and its first other sound.
      const contexts = new Map();
      window.vonkaBenchCountIns = contexts;
      for (const Node of [AudioBufferSourceNode, OscillatorNode]) {
        const start = Node.prototype.start;
        Node.prototype.start = function (when = 0, ...rest) {
          const ctx = this.context;
          if (ctx instanceof AudioContext) {
            if (!contexts.has(ctx)) contexts.set(ctx, { clicks: [], first: null });
            const record = contexts.get(ctx);
            const click = this instanceof OscillatorNode && this.type === 'sine' && String(this.frequency.value) in hz;
            if (click) record.clicks.push({ when, lead: when - ctx.currentTime, accent: hz[this.frequency.value] });
            else record.first ??= when;
          }
          return start.call(this, when, ...rest);
        };
      }
    }, CLICK_HZ);
  },
  async report(page) {
    const records = await page.evaluate(() => [...window.vonkaBenchCountIns.values()]);
    await page.uncheck(`${workspace} [data-count-in]`);
    const whole = records.filter((r) => r.clicks.length === 4 && r.first !== null);
    const clicks = records.flatMap((r) => r.clicks);
    const late = clicks.filter((c) => c.lead < LATE).length;
    const offGrid = Math.max(0, ...whole.flatMap((r) => r.clicks.map((c, i) => Math.abs(c.when - (r.clicks[0].when + i * beatSec)))));
    // The first sound's own offset in its bar shows here (the tab player strums 8 ms a string from the low Mi).
    const firstAfter = whole.map((r) => (r.first - (r.clicks[0].when + 4 * beatSec)) * 1000);
    const accents = whole.every((r) => r.clicks.map((c) => c.accent).join() === 'true,false,false,false');
    const us = (v) => (v * 1e6).toFixed(3);
    return `    count-in: ${whole.length} whole of ${records.filter((r) => r.clicks.length).length}, ${clicks.length} clicks, ${late} late, `
      + `earliest click lead ${(Math.min(...clicks.map((c) => c.lead)) * 1000).toFixed(1)} ms, off the beat grid ${us(offGrid)} µs, `
      + `first sound after one bar ${[Math.min(...firstAfter), Math.max(...firstAfter)].map((v) => v.toFixed(3)).join('..')} ms, accent on beat 1 only: ${accents ? 'yes' : 'NO'}`;
  },
});
Object.assign(PLAYERS, {
  'tab-countin': countedIn(
    { ...PLAYERS.tab, open: async (page) => { await sidebar(page, 'tab'); await page.locator('#tab26Workspace').waitFor({ state: 'visible' }); } },
    { label: 'tab player, count-in (120 BPM)', workspace: '#tab26Workspace', beatSec: 0.5 },
  ),
  'arranger-countin': countedIn(
    {
      async open(page) {
        await sidebar(page, 'arranger');
        await page.locator('#arr32Workspace').waitFor({ state: 'visible' });
      },
      start: (page) => page.click('#arr32Play'),
      running: (page) => page.isDisabled('#arr32Play'),
      stop: (page) => page.click('#arr32Stop'),
    },
    { label: 'arranger demo, count-in (100 BPM)', workspace: '#arr32Workspace', beatSec: 0.6 },
  ),
});

const chosen = (process.env.PLAYERS ?? Object.keys(PLAYERS).join(',')).split(',');

const browser = await openLauncherPage(['--autoplay-policy=no-user-gesture-required']);
const { context, page } = browser;
await context.addInitScript((riff) => {
  localStorage.setItem('vonka49.notationConfirmed.v1', '1');
  localStorage.setItem('vonka.realGuitar.hideStartupOffer.v1', '1');
  localStorage.setItem('vonka26.tab.current', riff);
  // Every start on a live context, with its lead over that context's clock.
  const leads = [];
  let last = 0;
  for (const Node of [AudioBufferSourceNode, OscillatorNode]) {
    const start = Node.prototype.start;
    Node.prototype.start = function (when = 0, ...rest) {
      if (this.context instanceof AudioContext) {
        leads.push(when - this.context.currentTime);
        last = performance.now();
      }
      return start.call(this, when, ...rest);
    };
  }
  window.vonkaBenchStarts = {
    leads,
    // The jam backing strums every beat: it runs while starts keep coming.
    running: () => performance.now() - last < 2500,
  };
}, JSON.stringify(RIFF));

async function pass(player, busy) {
  await page.goto(PAGE_URL);
  await page.waitForSelector('#start-splash', { state: 'detached', timeout: 30000 });
  await player.open(page);
  await page.evaluate((on) => {
    if (on) {
      window.vonkaBenchBlocker = setInterval(() => {
        const end = performance.now() + 20;
        while (performance.now() < end);
      }, 100);
    }
  }, busy);
  const end = Date.now() + SECONDS * 1000;
  let starts = 0;
  while (Date.now() < end) {
    await player.start(page);
    starts++;
    await new Promise((done) => setTimeout(done, 300));
    while (Date.now() < end && (await player.running(page))) await new Promise((done) => setTimeout(done, 250));
  }
  if (await player.running(page)) await player.stop(page);
  const leads = await page.evaluate(() => {
    clearInterval(window.vonkaBenchBlocker);
    return window.vonkaBenchStarts.leads;
  });
  return { starts, leads };
}

try {
  console.log(`players: ${SECONDS} s each, fresh page per pass; late = under ${LATE * 1000} ms ahead of the audio clock`);
  console.log('  player                            main thread          starts   notes   late   first note lead ms   earliest lead ms');
  for (const key of chosen) {
    const player = PLAYERS[key];
    for (const [label, busy] of [['idle (baseline)', false], ['busy 20 ms / 100 ms', true]]) {
      const r = await pass(player, busy);
      const late = r.leads.filter((lead) => lead < LATE).length;
      const fmt = (v) => (v * 1000).toFixed(1).padStart(18);
      console.log(
        `  ${player.label.padEnd(33)} ${label.padEnd(20)} ${String(r.starts).padStart(6)} ${String(r.leads.length).padStart(7)} ${String(late).padStart(6)} ${fmt(r.leads[0] ?? NaN)} ${fmt(Math.min(...r.leads))}`,
      );
      if (player.report) console.log(await player.report(page));
    }
  }
} finally {
  await browser.close();
}
