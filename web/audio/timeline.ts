// A pass of timed sounds on a context's clock, through the shared look-ahead loop: each cue is
// scheduled once, as soon as it falls within the horizon, and the display hears of it when the audio
// clock reaches it, so what is shown follows what is heard. A pass can chain into the next one without
// a gap. Prepare the cues' buffers before the pass (see scheduler.ts).
import { SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop, type PlayerClock, type Timers } from './scheduler';

/** A cue: seconds from the start of its pass. */
export interface Cue {
  time: number;
}

export interface TimelinePass<T extends Cue> {
  clock: PlayerClock;
  cues: readonly T[];
  /** The first pass's start on the clock; `START_LEAD` from the clock's time once it runs by default. */
  start?: number;
  /** Seconds from a pass's start to its end, where the next pass would begin. */
  length: number;
  /** Schedules the cue's sound at `when` on the clock. */
  sound(cue: T, when: number): void;
  /** The clock reached the cue. */
  reached?(cue: T): void;
  /** Asked once a pass is all scheduled: true chains another pass right after it. */
  again?(): boolean;
  /** The clock reached the end of the last pass. */
  ended?(): void;
  /**
   * Runs first on every tick once the clock runs, the first one included (before `playTimeline`
   * returns when it already runs): false stops the pass for good (its page was left), the player
   * tidying its own display.
   */
  check?(): boolean;
  /** The cues' buffers still being made (see `prepareVoices`), cancelled with the pass. */
  preparing?: Loop;
  timers: Timers;
}

/** Plays the passes until the last one ends or the returned loop is cancelled (from a callback too). */
export function playTimeline<T extends Cue>(pass: TimelinePass<T>): Loop {
  const { clock, cues } = pass;
  let over = false;
  let soundStart = 0;
  let cursor = 0;
  let shownStart = 0;
  let shown = 0;
  let chained = true;
  let loop: Loop | null = null;
  const stop: Loop = {
    cancel() {
      over = true;
      loop?.cancel();
      pass.preparing?.cancel();
    },
  };
  const tick = () => {
    if (pass.check?.() === false) stop.cancel();
    if (over) return;
    const now = clock.currentTime;
    for (;;) {
      while (!over && cursor < cues.length && soundStart + cues[cursor].time < now + SCHEDULE_HORIZON) {
        pass.sound(cues[cursor], soundStart + cues[cursor].time);
        cursor++;
      }
      if (over || cursor < cues.length || !chained || soundStart + pass.length >= now + SCHEDULE_HORIZON) break;
      chained = pass.again?.() ?? false;
      if (!chained) break;
      soundStart += pass.length;
      cursor = 0;
    }
    for (;;) {
      while (!over && shown < cues.length && shownStart + cues[shown].time <= now) {
        const cue = cues[shown++];
        pass.reached?.(cue);
      }
      if (over || shown < cues.length || shownStart === soundStart) break;
      shownStart += pass.length;
      shown = 0;
    }
    if (!over && cursor >= cues.length && !chained && now >= soundStart + pass.length) {
      stop.cancel();
      pass.ended?.();
    }
  };
  const begin = (now: number) => {
    soundStart = shownStart = pass.start ?? now + START_LEAD;
  };
  loop = startOnClock(clock, begin, tick, () => !over, SCHEDULE_TICK_MS, pass.timers);
  return stop;
}
