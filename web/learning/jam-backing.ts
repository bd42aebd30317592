// The jam's backing: Lam → Fa → Do → Sol, one bar each, strummed, with bass and drums, on the shared
// playback context (which it leaves open) through a 35 ms look-ahead loop with a 0.12 s horizon.
import { bassStroke } from '../audio/bass';
import { audio } from '../audio/context';
import { drumHit } from '../audio/drums';
import { registerPlayerStop, stop as stopAllPlayers } from '../audio/players';
import { browserTimers, scheduleAhead, startLoop, type Loop } from '../audio/scheduler';
import { guitarStroke } from '../audio/strokes';
import { K487_CHORDS, k487BeatHits, k487BeatSec, k487TotalBeats, type K487Prefs } from './jam-model';

const TICK_MS = 35;
const HORIZON = 0.12;
const START_DELAY = 0.07;

/** What the backing asks of the workshop. */
export interface JamBackingView {
  /** Read on every beat: instrument changes apply to the beats scheduled afterwards. */
  prefs(): K487Prefs;
  shown(): boolean;
  started(): void;
  progress(): void;
  stopped(wasRunning: boolean): void;
  ended(): void;
  failed(message: string): void;
}

interface Backing {
  ctx: AudioContext;
  start: number;
  bpm: number;
  beatSec: number;
  rounds: number;
  beats: number[];
  next: number;
  loop: Loop | null;
}

let backing: Backing | null = null;
let view: JamBackingView | null = null;

export function bindJamBacking(next: JamBackingView): void {
  view = next;
}

export const jamRunning = (): boolean => backing !== null;

/** Seconds on the audio clock since the backing's start, null when it is not running. */
export const jamElapsed = (): number | null => (backing ? backing.ctx.currentTime - backing.start : null);

/** The running backing's tempo and length, which settings changes cannot alter mid-way. */
export const jamTiming = (): { bpm: number; rounds: number } | null =>
  backing && { bpm: backing.bpm, rounds: backing.rounds };

function playBeat(ctx: AudioContext, i: number, time: number, prefs: K487Prefs): void {
  const { root, quality } = K487_CHORDS[Math.floor(i / 4) % 4];
  const chord = { root, quality };
  for (const hit of k487BeatHits(i, prefs)) {
    if (hit.voice === 'guitar') guitarStroke(ctx, chord, time, hit.mark, hit.level);
    else if (hit.voice === 'bass') bassStroke(ctx, chord, time, hit.level);
    else drumHit(ctx, hit.drum, time, hit.level);
  }
}

function tick(): void {
  const b = backing;
  if (!b || !view) return;
  if (!view.shown()) {
    k487StopBacking();
    return;
  }
  const now = b.ctx.currentTime;
  const prefs = view.prefs();
  try {
    b.next = scheduleAhead(b.beats, b.next, (i) => b.start + i * b.beatSec, now + HORIZON, (i, time) => playBeat(b.ctx, i, time, prefs));
  } catch (error) {
    k487StopBacking();
    view.failed(`Problème audio : ${error instanceof Error ? error.message : String(error)}`);
    return;
  }
  view.progress();
  if (now >= b.start + b.beats.length * b.beatSec) {
    k487StopBacking();
    view.ended();
  }
}

export type JamStart = 'started' | 'running' | 'noAudio';

export function k487StartBacking(): JamStart {
  if (backing) return 'running';
  // The composer's transport, the Tab Lab player and every other player make way.
  stopAllPlayers();
  const ctx = audio();
  if (!ctx || !view) return 'noAudio';
  const { bpm, rounds } = view.prefs();
  const b: Backing = {
    ctx, start: ctx.currentTime + START_DELAY, bpm, beatSec: k487BeatSec(bpm), rounds,
    beats: Array.from({ length: k487TotalBeats(rounds) }, (_, i) => i), next: 0, loop: null,
  };
  backing = b;
  view.started();
  const loop = startLoop(tick, () => backing === b, TICK_MS, browserTimers);
  if (backing === b) b.loop = loop;
  return 'started';
}

/** Beats already scheduled (at most 0.12 s) still sound. */
export function k487StopBacking(): boolean {
  const b = backing;
  backing = null;
  b?.loop?.cancel();
  view?.stopped(b !== null);
  return b !== null;
}

registerPlayerStop(k487StopBacking);
