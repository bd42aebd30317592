// The look-ahead loop shared by the players: timers only decide when to schedule, every sound time
// comes from the audio clock. Timers are injected so tests drive the loop with fake ones.
//
// A player on this loop:
//   1. hands its plan's notes to `prepareVoices` (voice-prep.ts): synthesis never eats into the first
//      note's time;
//   2. `startOnClock(ctx, begin, tick, keepGoing, SCHEDULE_TICK_MS, timers)`: once the clock runs,
//      `begin(now)` fixes the plan's start on it (`now + START_LEAD`), then `tick` runs at once and
//      every period;
//   3. in `tick`, `scheduleAhead(items, cursor, timeOf, ctx.currentTime + SCHEDULE_HORIZON, play)`
//      places each item once, at its own time, as soon as it falls within the horizon;
//   4. stops with `loop.cancel()` and cancels its preparation.
// `Metronome` (metronome.ts) is this loop for an endless pulse of clicks.

/** How often a player's loop runs, in ms. */
export const SCHEDULE_TICK_MS = 35;
/**
 * How far ahead of the audio clock a player schedules, in seconds: room for a main thread held up by
 * a long task or a busy machine for a quarter of a second without a late note.
 */
export const SCHEDULE_HORIZON = 0.3;

/**
 * Seconds from the clock's reading to a playback's first sound: room for a busy thread between the
 * reading and the first tick, and for the clock's jumps when the audio thread catches up.
 */
export const START_LEAD = 0.1;

/** A player's clock: its context's, or a fake one in tests. */
export interface PlayerClock {
  readonly currentTime: number;
  readonly state: string;
}

/** The clock of a player without a context: it never runs, so nothing is placed on it. */
export const NO_CLOCK: PlayerClock = { currentTime: 0, state: 'closed' };

/**
 * A fresh context reads `running` before its device has started: its clock stands at 0 until then, and
 * jumps as the device fills its first buffers. A start fixed before that can be past once it runs.
 */
export const clockRuns = (clock: PlayerClock): boolean => clock.state === 'running' && clock.currentTime > 0;

export interface Timers {
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(id: unknown): void;
}

export const browserTimers: Timers = {
  setInterval: (fn, ms) => globalThis.setInterval(fn, ms),
  clearInterval: (id) => globalThis.clearInterval(id as ReturnType<typeof setInterval>),
};

export interface Loop {
  cancel(): void;
}

/**
 * Runs `tick` at once, then every `periodMs` while `keepGoing()` holds; a first tick that already
 * ended the player starts no timer at all.
 */
export function startLoop(tick: () => void, keepGoing: () => boolean, periodMs: number, timers: Timers): Loop {
  let id: unknown = null;
  const loop = {
    cancel() {
      if (id !== null) timers.clearInterval(id);
      id = null;
    },
  };
  tick();
  if (keepGoing()) id = timers.setInterval(tick, periodMs);
  return loop;
}

/**
 * Schedules, from `cursor` on, every item whose time falls before `horizon`, each at its own time;
 * returns the new cursor.
 */
export function scheduleAhead<T>(
  items: readonly T[],
  cursor: number,
  timeOf: (item: T) => number,
  horizon: number,
  schedule: (item: T, time: number) => void,
): number {
  while (cursor < items.length) {
    const time = timeOf(items[cursor]);
    if (time >= horizon) break;
    schedule(items[cursor], time);
    cursor++;
  }
  return cursor;
}

/**
 * `startLoop` for a player on `clock`: its ticks wait until the clock runs, then `begin(now)` fixes the
 * plan's start from the clock's time and `tick` follows in the same tick.
 */
export function startOnClock(
  clock: PlayerClock,
  begin: (now: number) => void,
  tick: () => void,
  keepGoing: () => boolean,
  periodMs: number,
  timers: Timers,
): Loop {
  let begun = false;
  const wait = () => {
    if (!begun) {
      if (!clockRuns(clock)) return;
      begun = true;
      begin(clock.currentTime);
    }
    tick();
  };
  return startLoop(wait, keepGoing, periodMs, timers);
}
