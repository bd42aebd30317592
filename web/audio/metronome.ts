// The metronome on the players' shared loop (scheduler.ts): clicks go on the audio clock a little ahead,
// timers only decide when to schedule and when to show a beat. Clock, click and timers are injected.
import { START_LEAD, startOnClock, type Loop, type PlayerClock, type Timers } from './scheduler';

export const METRO_TICK_MS = 25;
/**
 * Shorter than the players' horizon: a click costs no synthesis, and a stop that keeps its context
 * (the workshops') lets the clicks already placed sound.
 */
export const METRO_HORIZON = 0.12;

export interface MetronomeEnv {
  /** The audio clock; the first click waits until it runs. */
  clock(): PlayerClock;
  click(when: number, accent: boolean): void;
  /** One-shot timer for showing a beat when it sounds. */
  later(ms: number, fn: () => void): void;
  timers: Timers;
  /** Lets the audio device sleep once the metronome stops. */
  release?(): void;
}

/**
 * `countIn` is the number of count-in beats still to play, this one included (0 once it is over);
 * `bar` counts the bars after the count-in (−1 during it), `bpm` is this beat's tempo.
 */
export type BeatListener = (beat: number, countIn: number, bpm: number, bar: number) => void;

/** The tempo of each bar after the count-in; a constant one by default. */
export type TempoOfBar = (bar: number) => number;

export class Metronome {
  active = false;
  bpm = 80;
  meter = 4;
  private generation = 0;
  private nextTime = 0;
  private nextBeat = 0;
  private countIn = 0;
  private bar = 0;
  private tempoOfBar: TempoOfBar = () => this.bpm;
  private loop: Loop | null = null;

  constructor(private readonly env: MetronomeEnv, private readonly onBeat: BeatListener) {}

  /** With `tempoOfBar`, the tempo changes on each bar line (a speed trainer); `bpm` is then its first bar's. */
  start(bpm: number, meter: number, countIn: boolean, tempoOfBar?: TempoOfBar): void {
    this.halt();
    this.bpm = tempoOfBar ? tempoOfBar(0) : bpm;
    const steady = this.bpm;
    this.tempoOfBar = tempoOfBar ?? (() => steady);
    this.meter = meter;
    this.nextBeat = 0;
    this.countIn = countIn ? meter : 0;
    this.bar = countIn ? -1 : 0;
    this.active = true;
    const clock = this.env.clock();
    this.loop = startOnClock(clock, (now) => {
      this.nextTime = now + START_LEAD;
    }, () => this.tick(clock.currentTime), () => this.active, METRO_TICK_MS, this.env.timers);
  }

  /** Releases the audio, which may cut the clicks already scheduled (at most the horizon ahead). */
  stop(): void {
    const wasActive = this.active;
    this.halt();
    if (wasActive) this.env.release?.();
  }

  private halt(): void {
    this.generation++;
    this.loop?.cancel();
    this.loop = null;
    this.active = false;
    this.countIn = 0;
  }

  private advance(): void {
    this.nextTime += 60 / this.bpm;
    this.nextBeat = (this.nextBeat + 1) % this.meter;
    if (this.countIn > 0) this.countIn--;
    if (this.nextBeat === 0 && this.countIn === 0) this.bpm = this.tempoOfBar(++this.bar);
  }

  private tick(now: number): void {
    if (!this.active) return;
    // A late tick (a throttled tab) skips the beats already gone instead of playing them all at once.
    while (this.nextTime < now) this.advance();
    while (this.nextTime < now + METRO_HORIZON) {
      const beat = this.nextBeat;
      const { countIn, generation, bpm, bar } = this;
      const when = this.nextTime;
      this.env.click(when, beat === 0);
      this.env.later(Math.max(0, (when - now) * 1000), () => {
        if (this.active && generation === this.generation) this.onBeat(beat, countIn, bpm, bar);
      });
      this.advance();
    }
  }
}

export const beatDetail = (beat: number, countIn: number, meter: number): string =>
  countIn > 0 ? `Décompte · ${countIn} temps restants` : `Temps ${beat + 1} sur ${meter}`;
