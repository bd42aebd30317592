// The tab player: passes over a riff on a context of its own, solo and accompaniment from one start time.
// One look-ahead loop schedules each event once, marks the playing step when the audio clock reaches it
// and ends the pass; timers are injected so tests run it on a fake clock.
import { bassStroke } from '../audio/bass';
import { audioContextClass, vonkaNewAudioContext } from '../audio/context';
import { drumHit } from '../audio/drums';
import { registerPlayerStop, stop as stopTransport } from '../audio/players';
import { browserTimers, scheduleAhead, startLoop, type Loop, type Timers } from '../audio/scheduler';
import { guitarStroke } from '../audio/strokes';
import type { TabStep } from './tab-model';
import { tab30Settings } from './solo-expression';
import { tab27PlayNote } from './tab-note-voice';
import type { BackingEvent, PassMark, PassNote, PassPlan } from './tab-player-plan';

export const TAB26_LEAD = 0.09;
const TICK_MS = 35;
const HORIZON = 0.3;
const END_MARGIN = 0.02;

export interface PlayerEnv {
  hasAudio(): boolean;
  newContext(): AudioContext;
  timers: Timers;
}

export const tab26PlayerEnv: PlayerEnv = {
  hasAudio: () => audioContextClass() !== null,
  newContext: vonkaNewAudioContext,
  timers: browserTimers,
};

export interface Pass {
  steps: readonly TabStep[];
  plan: PassPlan;
  backing: BackingEvent[];
}

export interface PlayRequest {
  practice: boolean;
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
  request: PlayRequest;
  tempo: number;
  passes: number;
  pass: Pass;
  start: number;
  items: Item[];
  cursor: number;
  markCursor: number;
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

/** Lays out the next pass from now; false when it was refused. */
function beginPass(run: Running): boolean {
  const pass = run.request.pass(run.tempo);
  if (!pass) {
    tab26Stop(false);
    view?.status('Définis un début A inférieur ou égal à la fin B.');
    return false;
  }
  run.pass = pass;
  run.start = run.ctx.currentTime + TAB26_LEAD;
  const items: Item[] = [...pass.plan.notes.map((note) => ({ note })), ...pass.backing.map((event) => ({ event }))];
  run.items = items
    .map((item) => ({ item, time: itemTime(run, item) }))
    .sort((a, b) => a.time - b.time)
    .map(({ item }) => item);
  run.cursor = 0;
  run.markCursor = 0;
  return true;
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
  if (run.request.accelerate) run.tempo = Math.min(run.request.target, run.tempo + 5);
  view?.status('↻ Boucle ' + run.passes + ' terminée · ' + run.tempo + ' BPM · appuie sur Arrêter pour finir.');
  beginPass(run);
}

function tick(run: Running): void {
  if (running !== run) return;
  const now = run.ctx.currentTime;
  run.cursor = scheduleAhead(run.items, run.cursor, (item) => itemTime(run, item), now + HORIZON, (item, time) => play(run, item, time));
  const marks = run.pass.plan.marks;
  while (run.markCursor < marks.length && run.start + marks[run.markCursor].time <= now) {
    view?.mark(marks[run.markCursor], run.pass, run.tempo);
    run.markCursor++;
  }
  if (now >= run.start + run.pass.plan.end + END_MARGIN) endPass(run);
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
    view?.status('Impossible de démarrer l’audio : ' + (error instanceof Error ? error.message : String(error)));
    return;
  }
  const run: Running = {
    ctx, loop: null, request, tempo: request.tempo, passes: 0,
    pass: { steps: [], plan: { notes: [], marks: [], offset: 0, beats: 0, end: 0 }, backing: [] },
    start: 0, items: [], cursor: 0, markCursor: 0,
  };
  running = run;
  view?.started(request.practice);
  if (!beginPass(run)) return;
  run.loop = startLoop(() => tick(run), () => running === run, TICK_MS, env.timers);
}

/** Stops everything; with `message` and something playing, says so. */
export function tab26Stop(message = true): void {
  const run = running;
  if (!run) return;
  running = null;
  run.loop?.cancel();
  if (run.ctx.state !== 'closed') void run.ctx.close().catch(() => undefined);
  view?.stopped();
  if (message) view?.status('■ Lecture arrêtée.');
}

registerPlayerStop(() => tab26Stop(false));
