// The tab player: passes over a riff on a context of its own, solo and accompaniment from one start time.
// One look-ahead loop schedules each event once, marks the playing step when the audio clock reaches it
// and ends the pass; timers are injected so tests run it on a fake clock. A loop that nobody judges
// lays its next pass on the clock as the horizon reaches the pass's end, to start right on it: the riff
// keeps its pulse from pass to pass.
import { bassStroke } from '../audio/bass';
import { clickSound, countInClicks, COUNT_IN_BEATS, type CountClick } from '../audio/count-in';
import { audioContextClass, closeContext, vonkaNewAudioContext } from '../audio/contexts';
import { drumHit } from '../audio/drums';
import { registerPlayerStop, stop as stopTransport } from '../audio/players';
import { browserTimers, scheduleAhead, SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop, type Timers } from '../audio/scheduler';
import { guitarStroke } from '../audio/strokes';
import { plannedStrokes, prepareVoices, type PlannedNote } from '../audio/voice-prep';
import { capo } from '../theory/capo';
import { tab26NoteMidi, type TabStep } from '../theory/tab-model';
import { tab30Settings } from './solo-expression';
import { tab27PlayNote } from './tab-note-voice';
import type { BackingEvent, PassMark, PassNote, PassPlan } from './tab-player-plan';
import { frenchError } from '../core/error-words';

const END_MARGIN = 0.02;

export interface PlayerEnv {
  hasAudio(): boolean;
  newContext(): AudioContext;
  /** Makes a pass's notes ready before its start time is fixed (see `prepareVoices`). */
  prepare(ctx: AudioContext, notes: readonly PlannedNote[]): Loop;
  timers: Timers;
}

export const tab26PlayerEnv: PlayerEnv = {
  hasAudio: () => audioContextClass() !== null,
  newContext: () => vonkaNewAudioContext({ workspace: 'tab' }),
  prepare: (ctx, notes) => prepareVoices(ctx, notes, browserTimers),
  timers: browserTimers,
};

export interface Pass {
  steps: readonly TabStep[];
  plan: PassPlan;
  backing: BackingEvent[];
}

/** A listener that judges each pass and sets the next one's tempo; the learner plays the solo. */
export interface PassListener {
  /** Seconds from now to a pass's start on the player's clock `ctx`. */
  lead(ctx: BaseAudioContext, first: boolean): number;
  /** A pass is laid out to start at `start` on the player's clock. */
  begin(pass: Pass, tempo: number, ctx: BaseAudioContext, start: number): void;
  /** Seconds after a pass's end before it is judged: its last notes must be in the recording. */
  readonly tail: number;
  /** Judges the pass played at `tempo`; the tempo of the next one. */
  judge(tempo: number): number;
}

export interface PlayRequest {
  practice: boolean;
  /** A one-bar count-in before the first pass. */
  countIn?: boolean;
  /** With a listener, the solo stays silent and each pass's tempo comes from its judgement. */
  listen?: PassListener;
  looping: boolean;
  accelerate: boolean;
  /** Tempo the acceleration stops at. */
  target: number;
  tempo: number;
  /** Built afresh for each pass at its tempo; null refuses the pass (bounds out of order). */
  pass(tempo: number): Pass | null;
}

export interface PlayerView {
  status(text: string): void;
  started(practice: boolean): void;
  mark(mark: PassMark, pass: Pass, tempo: number): void;
  /** A pass completed at `tempo`. */
  passDone(tempo: number, practice: boolean): void;
  stopped(): void;
}

type Item = { note: PassNote } | { event: BackingEvent };

interface Running {
  ctx: AudioContext;
  loop: Loop | null;
  preparing: Loop | null;
  env: PlayerEnv;
  request: PlayRequest;
  tempo: number;
  passes: number;
  pass: Pass;
  start: number;
  items: Item[];
  cursor: number;
  markCursor: number;
  /** While a pass waits for its judgement, the clock time it is judged at. */
  judgeAt: number | null;
  /** A loop's pass still sounding while the next one is laid out after it: its marks and its end. */
  ending: { pass: Pass; start: number; tempo: number; markCursor: number } | null;
  /** The next pass was refused: the loop ends with the pass on the clock. */
  last: boolean;
  clicks: CountClick[];
  clickCursor: number;
}

let running: Running | null = null;
let view: PlayerView | null = null;

export function tab26SetPlayerView(next: PlayerView): void {
  view = next;
}

export function tab26Playing(): boolean {
  return running !== null;
}

function itemTime(run: Running, item: Item): number {
  const beat = 60 / run.tempo;
  return run.start + ('note' in item ? item.note.time : (item.event.beat - run.pass.plan.offset) * beat);
}

function play(run: Running, item: Item, time: number): void {
  if ('note' in item) {
    const { step, string, seconds, volume } = item.note;
    tab27PlayNote(run.ctx, run.pass.steps, step, string, time, seconds, volume, tab30Settings());
    return;
  }
  const { kind, chord, mark, level } = item.event;
  if (kind === 'guitar') guitarStroke(run.ctx, chord, time, mark ?? 'D', level);
  else if (kind === 'bass') bassStroke(run.ctx, chord, time, level);
  else drumHit(run.ctx, kind, time, level);
}

/** The guitar notes of a pass, solo and accompaniment, in seconds from its start. */
function passNotes(pass: Pass, tempo: number): PlannedNote[] {
  const beat = 60 / tempo;
  const solo = pass.plan.notes.flatMap(({ step, string, time }) => {
    const fret = pass.steps[step]?.notes[string];
    return fret === null || fret === undefined ? [] : [{ time, midi: tab26NoteMidi(string, fret, capo) }];
  });
  return [...solo, ...plannedStrokes(pass.backing, (event) => (event.beat - pass.plan.offset) * beat)];
}

function refuseBounds(): void {
  tab26Stop(false);
  view?.status('Définis un début A inférieur ou égal à la fin B.');
}

/** Takes the next pass and makes its notes ready; false when it was refused. */
function takePass(run: Running): boolean {
  const pass = run.request.pass(run.tempo);
  if (!pass) return false;
  run.pass = pass;
  // The notes first, then the start time: their synthesis takes time.
  run.preparing?.cancel();
  run.preparing = run.env.prepare(run.ctx, passNotes(pass, run.tempo));
  return true;
}

/** Places the pass taken on the clock, from `now`. */
function placePass(run: Running, now: number): void {
  const listen = run.request.listen;
  const first = run.passes === 0;
  const beat = 60 / run.tempo;
  const bar = first && run.request.countIn ? COUNT_IN_BEATS * beat : 0;
  placePassAt(run, now + Math.max(START_LEAD + bar, listen ? listen.lead(run.ctx, first) : 0));
  run.clicks = bar ? countInClicks(run.start - bar, beat) : [];
  run.clickCursor = 0;
}

function placePassAt(run: Running, start: number): void {
  const { pass } = run;
  const listen = run.request.listen;
  run.start = start;
  listen?.begin(pass, run.tempo, run.ctx, run.start);
  const solo = listen ? [] : pass.plan.notes.map((note) => ({ note }));
  const items: Item[] = [...solo, ...pass.backing.map((event) => ({ event }))];
  run.items = items
    .map((item) => ({ item, time: itemTime(run, item) }))
    .sort((a, b) => a.time - b.time)
    .map(({ item }) => item);
  run.cursor = 0;
  run.markCursor = 0;
}

function endPass(run: Running): void {
  run.passes++;
  view?.passDone(run.tempo, run.request.practice);
  if (!run.request.looping) {
    const passes = run.passes;
    tab26Stop(false);
    view?.status('✓ Riff terminé (' + passes + ' passage).');
    return;
  }
  if (run.last) {
    refuseBounds();
    return;
  }
  if (run.request.listen) {
    run.judgeAt = run.ctx.currentTime + run.request.listen.tail;
    return;
  }
  if (run.request.accelerate) run.tempo = Math.min(run.request.target, run.tempo + 5);
  nextPass(run);
}

const loopStatus = (passes: number, tempo: number): string =>
  '↻ Boucle ' + passes + ' terminée · ' + tempo + ' BPM · appuie sur Arrêter pour finir.';

function nextPass(run: Running): void {
  view?.status(loopStatus(run.passes, run.tempo));
  if (takePass(run)) placePass(run, run.ctx.currentTime);
  else refuseBounds();
}

/**
 * A loop nobody judges: the next pass starts where this one ends, laid out once that end is within the
 * horizon; true when it was.
 */
function layNextPass(run: Running, now: number): boolean {
  const end = run.start + run.pass.plan.end;
  if (!run.request.looping || run.request.listen || run.last || run.ending) return false;
  if (run.cursor < run.items.length || end >= now + SCHEDULE_HORIZON) return false;
  run.ending = { pass: run.pass, start: run.start, tempo: run.tempo, markCursor: run.markCursor };
  if (run.request.accelerate) run.tempo = Math.min(run.request.target, run.tempo + 5);
  if (!takePass(run)) {
    run.last = true;
    run.tempo = run.ending.tempo;
    run.ending = null;
    return false;
  }
  placePassAt(run, end);
  return true;
}

/** The marks of the pass that a laid-out next one follows, and its end. */
function finishEnding(run: Running, now: number): void {
  const ending = run.ending;
  if (!ending) return;
  const marks = ending.pass.plan.marks;
  while (ending.markCursor < marks.length && ending.start + marks[ending.markCursor].time <= now) {
    view?.mark(marks[ending.markCursor], ending.pass, ending.tempo);
    ending.markCursor++;
  }
  if (now < ending.start + ending.pass.plan.end + END_MARGIN) return;
  run.ending = null;
  run.passes++;
  view?.passDone(ending.tempo, run.request.practice);
  view?.status(loopStatus(run.passes, run.tempo));
}

function tick(run: Running): void {
  if (running !== run) return;
  const now = run.ctx.currentTime;
  run.clickCursor = scheduleAhead(run.clicks, run.clickCursor, (click) => click.time, now + SCHEDULE_HORIZON, (click, time) => clickSound(run.ctx, time, click.accent));
  if (run.judgeAt !== null) {
    if (now < run.judgeAt || !run.request.listen) return;
    run.judgeAt = null;
    run.tempo = run.request.listen.judge(run.tempo);
    if (running !== run) return;
    nextPass(run);
    if (running !== run) return;
    // The next pass's first notes go out in this tick: the next one may come late.
    tick(run);
    return;
  }
  finishEnding(run, now);
  const scheduleItems = () => {
    run.cursor = scheduleAhead(run.items, run.cursor, (item) => itemTime(run, item), now + SCHEDULE_HORIZON, (item, time) => play(run, item, time));
  };
  scheduleItems();
  // A pass laid out after this one sends its first notes in this tick too.
  if (layNextPass(run, now)) scheduleItems();
  const marks = run.pass.plan.marks;
  while (run.markCursor < marks.length && run.start + marks[run.markCursor].time <= now) {
    view?.mark(marks[run.markCursor], run.pass, run.tempo);
    run.markCursor++;
  }
  if (now < run.start + run.pass.plan.end + END_MARGIN) return;
  endPass(run);
  tick(run);
}

/** Starts playing: stops the transport and any earlier pass, then runs passes until the end or a stop. */
export function tab26Play(request: PlayRequest, env: PlayerEnv = tab26PlayerEnv): void {
  stopTransport();
  tab26Stop(false);
  if (!env.hasAudio()) {
    view?.status('Audio Web indisponible sur cet appareil.');
    return;
  }
  let ctx: AudioContext;
  try {
    ctx = env.newContext();
    if (ctx.state === 'suspended') void ctx.resume().catch(() => undefined);
  } catch (error) {
    view?.status('Impossible de démarrer l’audio : ' + frenchError(error));
    return;
  }
  const run: Running = {
    ctx, loop: null, preparing: null, env, request, tempo: request.tempo, passes: 0,
    pass: { steps: [], plan: { notes: [], marks: [], offset: 0, beats: 0, end: 0 }, backing: [] },
    start: 0, items: [], cursor: 0, markCursor: 0, judgeAt: null, clicks: [], clickCursor: 0, ending: null, last: false,
  };
  running = run;
  view?.started(request.practice);
  if (!takePass(run)) {
    refuseBounds();
    return;
  }
  run.loop = startOnClock(ctx, (now) => placePass(run, now), () => tick(run), () => running === run, SCHEDULE_TICK_MS, env.timers);
}

/** Stops everything; with `message` and something playing, says so. */
export function tab26Stop(message = true): void {
  const run = running;
  if (!run) return;
  running = null;
  run.loop?.cancel();
  run.preparing?.cancel();
  closeContext(run.ctx);
  view?.stopped();
  if (message) view?.status('■ Lecture arrêtée.');
}

registerPlayerStop(() => tab26Stop(false));
