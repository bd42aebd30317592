// The one offline renderer behind every WAV export. It schedules lazily: the context stops at fixed
// steps of music and, while stopped, only the voices starting before the next stop are made.
// Creating the whole piece up front would leave thousands of waiting voice chains connected to the bus,
// and the renderer would pull every one of them through every render quantum: the cost per second of
// music would grow with the piece's length.
import { makeSoundBus } from './bus';
import type { RhythmEvent, RhythmPlan } from './rhythm-events';
import { k33ScheduleRhythmEvent } from './rhythm-schedule';
import type { RhythmSettings } from './rhythm-settings';

export const RENDER_RATE = 22050;
/** Seconds before the first event and after the last beat. */
export const RENDER_START = 0.06;
export const RENDER_TAIL = 1.8;
/** Seconds of music between two stops of the render (where voices are made and progress is told). */
export const RENDER_STEP = 1;
/**
 * Seconds past the next stop that a stop also makes voices for: more than a voice's own "not before
 * now" guard (3 ms), so the next stop, where the clock stands, never finds one it would move.
 */
export const RENDER_MARGIN = 0.01;
/** The renderer's block of frames: a stop falls on a block boundary, so it lands exactly where asked. */
const RENDER_QUANTUM = 128;

/** The rendered length of a plan: the piece and its tail. */
export function renderDuration(totalBeats: number, bpm: number): number {
  return (totalBeats * 60) / bpm + RENDER_TAIL;
}

export function offlineContextClass(): typeof OfflineAudioContext | null {
  const scope = globalThis as { OfflineAudioContext?: typeof OfflineAudioContext; webkitOfflineAudioContext?: typeof OfflineAudioContext };
  return scope.OfflineAudioContext ?? scope.webkitOfflineAudioContext ?? null;
}

/** What an export hands the renderer: the length and the timed events, and how one event sounds. */
export interface RenderJob<T> {
  /** Seconds rendered, the tail included. */
  duration: number;
  events: readonly T[];
  /** The event's start on the render's clock, in seconds. */
  timeOf(event: T): number;
  schedule(ctx: OfflineAudioContext, event: T, time: number): void;
}

export interface RenderOptions {
  /** The rendered fraction, rising at each step; 1 exactly once, when the render is complete. */
  progress?(fraction: number): void;
  /** Aborting ends the render with `RenderCancelled`. */
  signal?: AbortSignal;
  /** Seconds between stops; `Infinity` schedules the whole piece before rendering (for comparisons). */
  step?: number;
  /** The offline context class (tests pass a fake). */
  context?: typeof OfflineAudioContext;
}

export class RenderCancelled extends Error {
  constructor() {
    super('rendu annulé');
    this.name = 'RenderCancelled';
  }
}

/** A step rounded down to whole render blocks, at least one block. */
function alignedStep(step: number, rate: number): number {
  return (Math.max(1, Math.floor((step * rate) / RENDER_QUANTUM)) * RENDER_QUANTUM) / rate;
}

/**
 * The stereo render of `job` at `RENDER_RATE` on a fresh context, its bus built from the mixer. At the
 * stop at step k, the voices starting before step k + 1 (and its margin) are made: each voice is made
 * ahead of its start by more than its "not before now" guard, so that guard never moves it and the
 * output is the same as with everything scheduled up front. Waiting voices cost the renderer as much as
 * sounding ones, so none is made earlier than needed. The render holds no node: a finished voice is
 * left to be released.
 * A cancelled render stays suspended and is dropped.
 */
export function renderOffline<T>(job: RenderJob<T>, options: RenderOptions = {}): Promise<AudioBuffer> {
  const Offline = options.context ?? offlineContextClass();
  if (!Offline) return Promise.reject(new Error('no offline audio context'));
  const { signal, progress = () => {} } = options;
  if (signal?.aborted) return Promise.reject(new RenderCancelled());
  const ctx = new Offline(2, Math.ceil(job.duration * RENDER_RATE), RENDER_RATE);
  makeSoundBus(ctx);
  const timed = job.events.map((event) => ({ event, time: job.timeOf(event) })).sort((a, b) => a.time - b.time);
  let cursor = 0;
  const scheduleBefore = (limit: number) => {
    while (cursor < timed.length && timed[cursor].time < limit) {
      job.schedule(ctx, timed[cursor].event, timed[cursor].time);
      cursor++;
    }
  };
  const canStop = typeof ctx.suspend === 'function';
  const wanted = options.step ?? RENDER_STEP;
  const lazy = canStop && Number.isFinite(wanted);
  const step = alignedStep(lazy ? wanted : RENDER_STEP, RENDER_RATE);

  return new Promise<AudioBuffer>((resolve, reject) => {
    let over = false;
    const fail = (error: unknown) => {
      if (over) return;
      over = true;
      signal?.removeEventListener('abort', abort);
      reject(error);
    };
    const abort = () => fail(new RenderCancelled());
    signal?.addEventListener('abort', abort, { once: true });
    try {
      scheduleBefore(lazy ? step + RENDER_MARGIN : Infinity);
    } catch (error) {
      fail(error);
      return;
    }
    if (canStop) {
      for (let at = step; at < job.duration - 1e-9; at += step) {
        const stopAt = at;
        ctx.suspend(stopAt).then(() => {
          if (over) return;
          try {
            scheduleBefore(stopAt + step + RENDER_MARGIN);
          } catch (error) {
            fail(error);
            return;
          }
          progress(stopAt / job.duration);
          return ctx.resume();
        }, fail);
      }
    }
    ctx.startRendering().then((rendered) => {
      if (over) return;
      over = true;
      signal?.removeEventListener('abort', abort);
      progress(1);
      resolve(rendered);
    }, fail);
  });
}

/** The render job of an accompaniment plan and its tail. */
export function planRenderJob(plan: RhythmPlan, settings: Pick<RhythmSettings, 'bpm' | 'volume'>): RenderJob<RhythmEvent> {
  const beatSec = 60 / settings.bpm;
  return {
    duration: renderDuration(plan.totalBeats, settings.bpm),
    events: plan.events,
    timeOf: (event) => RENDER_START + event.beat * beatSec,
    schedule: (ctx, event, time) => k33ScheduleRhythmEvent(ctx, event, time, settings),
  };
}

/** The stereo render of an accompaniment plan and its tail. */
export function renderPlanOffline(
  plan: RhythmPlan,
  settings: Pick<RhythmSettings, 'bpm' | 'volume'>,
  options: RenderOptions = {},
): Promise<AudioBuffer> {
  return renderOffline(planRenderJob(plan, settings), options);
}
