// The picking model's player: two bars of the pattern on a context of its own, one note per half beat.
// One look-ahead loop schedules each note once, marks the note the audio clock has reached and ends
// the pass; the context, the note voice and the timers are injected so tests run on a fake clock.
import { audioContextClass, closeContext, vonkaNewAudioContext, type ClosableContext } from '../audio/contexts';
import { guitarSampleNote } from '../audio/guitar';
import { registerPlayerStop, stop as stopPlayers } from '../audio/players';
import { browserTimers, scheduleAhead, SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop, type PlayerClock, type Timers } from '../audio/scheduler';
import { prepareVoices, type PlannedNote } from '../audio/voice-prep';
import type { PickNote } from './master-model';
import { frenchError } from '../core/error-words';

export const MASTER24_VOLUME = 0.12;
const END_DELAY = 0.2;
const BARS = 2;

export type MasterClockContext = PlayerClock & ClosableContext;

export interface MasterPlayerEnv {
  hasAudio(): boolean;
  newContext(): MasterClockContext;
  note(ctx: MasterClockContext, midi: number, when: number): void;
  /** Makes the notes ready before the start time is fixed (see `prepareVoices`). */
  prepare(ctx: MasterClockContext, notes: readonly PlannedNote[]): Loop;
  timers: Timers;
}

export const masterPlayerEnv: MasterPlayerEnv = {
  hasAudio: () => audioContextClass() !== null,
  newContext: () => {
    const ctx = vonkaNewAudioContext({ workspace: 'master' });
    if (ctx.state === 'suspended') void ctx.resume().catch(() => undefined);
    return ctx;
  },
  note: (ctx, midi, when) => guitarSampleNote(ctx as AudioContext, midi, when, MASTER24_VOLUME),
  prepare: (ctx, notes) => prepareVoices(ctx as AudioContext, notes, browserTimers),
  timers: browserTimers,
};

export interface MasterPlayerView {
  status(text: string): void;
  /** The note `note` of bar `bar` (1 or 2) sounds now. */
  mark(note: PickNote, bar: number): void;
  /** Playback ended, by the end of the pass (`done`) or a stop. */
  stopped(done: boolean): void;
}

interface Timed {
  note: PickNote;
  bar: number;
  time: number;
}

interface Running {
  ctx: MasterClockContext;
  items: Timed[];
  cursor: number;
  marked: number;
  end: number;
  loop: Loop | null;
  preparing: Loop;
  view: MasterPlayerView;
}

let running: Running | null = null;

export const master24Playing = (): boolean => running !== null;

/** The pass: the pattern twice, from `start`, one note every half beat. */
export function masterTimeline(sequence: readonly PickNote[], bpm: number, start: number): Timed[] {
  const step = 60 / bpm / 2;
  return Array.from({ length: BARS }, (_, b) => b).flatMap((b) =>
    sequence.map((note, i) => ({ note, bar: b + 1, time: start + (b * sequence.length + i) * step })),
  );
}

function tick(run: Running, env: MasterPlayerEnv): void {
  if (running !== run) return;
  const now = run.ctx.currentTime;
  run.cursor = scheduleAhead(run.items, run.cursor, (item) => item.time, now + SCHEDULE_HORIZON, (item, time) => env.note(run.ctx, item.note.midi, time));
  let reached = run.marked;
  while (reached < run.items.length && run.items[reached].time <= now) reached++;
  if (reached > run.marked) {
    const item = run.items[reached - 1];
    run.marked = reached;
    run.view.mark(item.note, item.bar);
  }
  if (now >= run.end) finish(true);
}

function finish(done: boolean): void {
  const run = running;
  if (!run) return;
  running = null;
  run.loop?.cancel();
  run.preparing.cancel();
  closeContext(run.ctx);
  run.view.stopped(done);
}

/** Starts the model after stopping every other player; false when it could not start. */
export function master24Play(sequence: readonly PickNote[], bpm: number, view: MasterPlayerView, env = masterPlayerEnv): boolean {
  master24Stop();
  if (!env.hasAudio()) {
    view.status('Web Audio indisponible.');
    return false;
  }
  if (sequence.length === 0) {
    view.status('Choisis un accord avec une position jouable.');
    return false;
  }
  stopPlayers();
  let ctx: MasterClockContext;
  try {
    ctx = env.newContext();
  } catch (error) {
    view.status('Lecture indisponible : ' + frenchError(error));
    return false;
  }
  // The notes first, then the start time: their synthesis takes time.
  const preparing = env.prepare(ctx, masterTimeline(sequence, bpm, 0).map((item) => ({ time: item.time, midi: item.note.midi })));
  const run: Running = { ctx, items: [], cursor: 0, marked: 0, end: Infinity, loop: null, preparing, view };
  const begin = (now: number) => {
    run.items = masterTimeline(sequence, bpm, now + START_LEAD);
    run.end = run.items[run.items.length - 1].time + 60 / bpm / 2 + END_DELAY;
  };
  running = run;
  run.loop = startOnClock(ctx, begin, () => tick(run, env), () => running === run, SCHEDULE_TICK_MS, env.timers);
  return true;
}

/** Ends the model at once; nothing happens when it is idle. */
export function master24Stop(): void {
  finish(false);
}

registerPlayerStop(master24Stop);
