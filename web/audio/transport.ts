// The page's single player of timed chord lists. It builds the accompaniment plan once, then a
// look-ahead loop places each event on the shared context's clock and marks the entry being played.
import { hookList } from '../core/hooks';
import { exposeForTests } from '../core/test-hooks';
import type { Span } from '../theory/timed';
import { audio } from './context';
import { keepPageContextWhile } from './contexts';
import { registerPlayerStop, stop } from './players';
import { k33BuildRhythmEvents, type RhythmEvent } from './rhythm-events';
import { k33ScheduleRhythmEvent } from './rhythm-schedule';
import { rhythmSettings, type RhythmSettings } from './rhythm-settings';
import { browserTimers, scheduleAhead, SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop, type Timers } from './scheduler';
import { plannedStrokes, prepareVoices, type PlannedNote } from './voice-prep';
import { clickSound, countInChosen, countInClicks, COUNT_IN_BEATS, type CountClick } from './count-in';
import { frenchError } from '../core/error-words';

export type TransportSource = 'progression' | 'song' | 'songwriter' | 'preview';

/** A queue item: a timed entry under `chord`, with its owner's fields (length, section, passage). */
export interface QueueItem {
  chord: unknown;
  beats?: unknown;
  section?: unknown;
  passage?: unknown;
  within?: unknown;
}

/** The pass ends this long after its last beat, so the last sounds are not cut at once. */
export const END_TAIL = 0.2;

export interface Transport {
  ctx: BaseAudioContext;
  queue: readonly QueueItem[];
  source: TransportSource;
  settings: RhythmSettings;
  events: RhythmEvent[];
  ranges: Span<QueueItem>[];
  totalBeats: number;
  cursor: number;
  started: number;
  beatSec: number;
  chordIndex: number;
  rhythmIndex: number;
  /** The count-in's clicks, before `started`; none without a count-in. */
  clicks: CountClick[];
  clickCursor: number;
  timer: Loop | null;
  /** The notes still being made ahead of their time. */
  preparing: Loop;
  playing: boolean;
  /** Range that held the last position; the position only moves forward. */
  rangeCursor: number;
}

export interface TransportMark {
  transport: Transport;
  /** Queue index of the entry being played. */
  index: number;
  /** Half-beat cell of the bar, 0-7. */
  cell: number;
  /** Beats since the start. */
  elapsed: number;
}

/** What the views follow; the transport itself writes nothing on the page. */
export const transportHooks = {
  started: hookList<[Transport]>(),
  /** The entry or the half-beat cell being played changed. */
  marked: hookList<[TransportMark]>(),
  /** Every tick (the song's live display). */
  ticked: hookList<[TransportMark]>(),
  /** Every global stop; the source of the transport it ended, or null when none ran. */
  stopped: hookList<[TransportSource | null]>(),
  /** A pass reached its end (after the stop). */
  ended: hookList<[TransportSource]>(),
  /** Refusals and errors, as status sentences. */
  message: hookList<[string]>(),
};

export interface TransportEnv {
  context(): BaseAudioContext | null;
  settings(): RhythmSettings;
  scheduleEvent(ctx: BaseAudioContext, event: RhythmEvent, time: number, settings: RhythmSettings): void;
  /** Whether a one-bar count-in comes first. */
  countIn(): boolean;
  click(ctx: BaseAudioContext, time: number, accent: boolean): void;
  /** Makes the plan's notes ready (see `prepareVoices`). */
  prepare(ctx: BaseAudioContext, notes: readonly PlannedNote[], timers: Timers): Loop;
  timers: Timers;
  /** The global stop: every player, then the shared context. */
  stopAll(): void;
}

const browserEnv: TransportEnv = {
  context: audio,
  settings: rhythmSettings,
  scheduleEvent: k33ScheduleRhythmEvent,
  countIn: countInChosen,
  click: clickSound,
  prepare: prepareVoices,
  timers: browserTimers,
  stopAll: stop,
};

let env = browserEnv;

/** Tests swap the clock, the timers and the sound. */
export function setTransportEnv(next: Partial<TransportEnv> | null): void {
  env = next ? { ...browserEnv, ...next } : browserEnv;
}

/** The running transport, null when nothing plays. */
export let transport: Transport | null = null;

export function isTransportPlaying(): boolean {
  return transport?.playing ?? false;
}

function stopTransport(): void {
  const ended = transport;
  transport = null;
  if (ended) {
    ended.playing = false;
    ended.timer?.cancel();
    ended.preparing.cancel();
  }
  transportHooks.stopped.run(ended?.source ?? null);
}
registerPlayerStop(stopTransport);
// The composer's and the songwriter's playback go on across a workspace switch.
keepPageContextWhile(() => transport !== null);

const BOUNDARY = 1e-8;

/** The entry holding `elapsed`, or the last one past the end. */
function activeIndex(t: Transport, elapsed: number): number {
  while (t.rangeCursor < t.ranges.length - 1 && elapsed >= t.ranges[t.rangeCursor].end - BOUNDARY) t.rangeCursor++;
  return t.ranges[t.rangeCursor].index;
}

export function transportTick(): void {
  const t = transport;
  if (!t || !t.playing) return;
  const now = t.ctx.currentTime;
  try {
    t.clickCursor = scheduleAhead(t.clicks, t.clickCursor, (click) => click.time, now + SCHEDULE_HORIZON, (click, time) => env.click(t.ctx, time, click.accent));
    t.cursor = scheduleAhead(
      t.events,
      t.cursor,
      (event) => t.started + event.beat * t.beatSec,
      now + SCHEDULE_HORIZON,
      (event, time) => env.scheduleEvent(t.ctx, event, time, t.settings),
    );
  } catch (error) {
    env.stopAll();
    // After the stop, whose own sentence would hide the cause.
    transportHooks.message.run(`Audio indisponible : ${frenchError(error)}`);
    return;
  }
  // The displays start counting at the first real beat.
  if (now < t.started) return;
  const elapsed = Math.max(0, (now - t.started) / t.beatSec);
  const mark: TransportMark = { transport: t, index: activeIndex(t, elapsed), cell: Math.floor(2 * elapsed) % 8, elapsed };
  if (mark.index !== t.chordIndex || mark.cell !== t.rhythmIndex) {
    t.chordIndex = mark.index;
    t.rhythmIndex = mark.cell;
    transportHooks.marked.run(mark);
  }
  transportHooks.ticked.run(mark);
  if (transport === t && t.cursor >= t.events.length && now >= t.started + t.totalBeats * t.beatSec + END_TAIL) {
    env.stopAll();
    transportHooks.ended.run(t.source);
  }
}

/** Stops any playback and plays `queue`; false when nothing can play. */
export function playArrangement(queue: readonly QueueItem[], source: TransportSource): boolean {
  env.stopAll();
  if (!queue?.length) {
    transportHooks.message.run('Ajoute des accords pour lancer l’accompagnement.');
    return false;
  }
  const ctx = env.context();
  if (!ctx) return false;
  const settings = env.settings();
  const plan = k33BuildRhythmEvents(queue, settings, { bass: settings.bass, drums: settings.drums });
  if (plan.totalBeats <= 0) return false;
  const beatSec = 60 / settings.bpm;
  // The notes first, then the start time: their synthesis takes time.
  const preparing = env.prepare(ctx, plannedStrokes(plan.events, (event) => event.beat * beatSec), env.timers);
  const countIn = env.countIn();
  const t: Transport = {
    ctx,
    queue,
    source,
    settings,
    ...plan,
    cursor: 0,
    clicks: [],
    clickCursor: 0,
    started: 0,
    beatSec,
    chordIndex: -1,
    rhythmIndex: -1,
    timer: null,
    preparing,
    playing: true,
    rangeCursor: 0,
  };
  // Fixed again once the clock runs; until then the displays read the first beat.
  const begin = (now: number) => {
    const first = now + START_LEAD;
    t.clicks = countIn ? countInClicks(first, beatSec) : [];
    t.started = first + (countIn ? COUNT_IN_BEATS * beatSec : 0);
  };
  begin(ctx.currentTime);
  transport = t;
  transportHooks.started.run(t);
  const loop = startOnClock(ctx, begin, transportTick, () => transport === t, SCHEDULE_TICK_MS, env.timers);
  if (transport === t) t.timer = loop;
  return true;
}

exposeForTests('playArrangement', playArrangement);
exposeForTests('stop', stop);
exposeForTests('transport', () => transport);
exposeForTests('transportHooks', transportHooks);
exposeForTests('setTransportEnv', setTransportEnv);
exposeForTests('k33ScheduleRhythmEvent', k33ScheduleRhythmEvent);
