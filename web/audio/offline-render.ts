// Renders an accompaniment plan on an offline context, through the same bus and voices as live playback.
import { makeSoundBus } from './bus';
import type { RhythmPlan } from './rhythm-events';
import { k33ScheduleRhythmEvent } from './rhythm-schedule';
import type { RhythmSettings } from './rhythm-settings';

export const RENDER_RATE = 22050;
/** Seconds before the first event and after the last beat. */
export const RENDER_START = 0.06;
export const RENDER_TAIL = 1.8;
/** Scheduling yields to the page after this many events, so a long piece keeps the page responsive. */
const EVENTS_PER_PAUSE = 150;
/** The render stops this often (seconds of music) to report how far it has gone. */
const PROGRESS_STEP = 1;

/** The rendered length of a plan: the piece and its tail. */
export function renderDuration(totalBeats: number, bpm: number): number {
  return (totalBeats * 60) / bpm + RENDER_TAIL;
}

export function offlineContextClass(): typeof OfflineAudioContext | null {
  const scope = globalThis as { OfflineAudioContext?: typeof OfflineAudioContext; webkitOfflineAudioContext?: typeof OfflineAudioContext };
  return scope.OfflineAudioContext ?? scope.webkitOfflineAudioContext ?? null;
}

/** Gives the page a turn between batches of scheduled events. */
export const yieldToPage = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * A stereo render of `duration` seconds at `RENDER_RATE`: `schedule` places the sounds on the fresh
 * context (its bus built from the mixer), `progress` receives the rendered fraction (0 to 1). The
 * context, its bus and its voice cache live only for this render.
 */
export async function renderOffline(
  duration: number,
  schedule: (ctx: OfflineAudioContext) => Promise<void>,
  progress: (fraction: number) => void = () => {},
): Promise<AudioBuffer> {
  const Offline = offlineContextClass();
  if (!Offline) throw new Error('no offline audio context');
  const ctx = new Offline(2, Math.ceil(duration * RENDER_RATE), RENDER_RATE);
  makeSoundBus(ctx);
  await schedule(ctx);
  if (typeof ctx.suspend === 'function') {
    for (let t = PROGRESS_STEP; t < duration; t += PROGRESS_STEP) {
      ctx.suspend(t).then(() => {
        progress(t / duration);
        return ctx.resume();
      }, () => {});
    }
  }
  const rendered = await ctx.startRendering();
  progress(1);
  return rendered;
}

/** The stereo render of an accompaniment plan and its tail. */
export function renderPlanOffline(
  plan: RhythmPlan,
  settings: Pick<RhythmSettings, 'bpm' | 'volume'>,
  progress: (fraction: number) => void = () => {},
): Promise<AudioBuffer> {
  const beatSec = 60 / settings.bpm;
  return renderOffline(renderDuration(plan.totalBeats, settings.bpm), async (ctx) => {
    for (let i = 0; i < plan.events.length; i++) {
      if (i > 0 && i % EVENTS_PER_PAUSE === 0) await yieldToPage();
      const event = plan.events[i];
      k33ScheduleRhythmEvent(ctx, event, RENDER_START + event.beat * beatSec, settings);
    }
  }, progress);
}
