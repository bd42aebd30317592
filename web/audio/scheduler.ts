// The look-ahead loop shared by the players: timers only decide when to schedule, every sound time
// comes from the audio clock. Timers are injected so tests drive the loop with fake ones.
//
// A player on this loop:
//   1. hands its plan's notes to `prepareVoices` (voice-prep.ts), then fixes its start on the audio
//      clock (`ctx.currentTime` plus a short lead): synthesis never eats into the first note's time;
//   2. `startLoop(tick, keepGoing, SCHEDULE_TICK_MS, timers)`: `tick` runs at once, then every period;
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
