// The jam's backing: Lam → Fa → Do → Sol, one bar each, strummed, with bass and drums, on the shared
// playback context (which its stop closes, so the audio device sleeps) through the shared look-ahead loop.
import { bassStroke } from '../audio/bass';
import { audio, audioCtx, closeSharedContext } from '../audio/context';
import { drumHit } from '../audio/drums';
import { registerPlayerStop, stop as stopAllPlayers } from '../audio/players';
import { browserTimers, scheduleAhead, SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop } from '../audio/scheduler';
import { guitarStroke } from '../audio/strokes';
import { plannedStrokes, prepareVoices } from '../audio/voice-prep';
import { K487_CHORDS, k487BeatHits, k487BeatSec, k487TotalBeats, type K487Prefs } from './jam-model';
import { frenchError } from '../core/error-words';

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
  preparing: Loop;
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

/** The chord of beat `i`: one bar each, round after round. */
function chordOf(i: number) {
  const { root, quality } = K487_CHORDS[Math.floor(i / 4) % 4];
  return { root, quality };
}

function playBeat(ctx: AudioContext, i: number, time: number, prefs: K487Prefs): void {
  const chord = chordOf(i);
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
    b.next = scheduleAhead(b.beats, b.next, (i) => b.start + i * b.beatSec, now + SCHEDULE_HORIZON, (i, time) => playBeat(b.ctx, i, time, prefs));
  } catch (error) {
    k487StopBacking();
    view.failed(`Problème audio : ${frenchError(error)}`);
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
  const prefs = view.prefs();
  const { bpm, rounds } = prefs;
  const beatSec = k487BeatSec(bpm);
  const beats = Array.from({ length: k487TotalBeats(rounds) }, (_, i) => i);
  // The notes first, then the start time: their synthesis takes time.
  const strokes = beats.flatMap((i) => k487BeatHits(i, prefs).flatMap((hit) => (hit.voice === 'guitar' ? [{ kind: 'guitar', chord: chordOf(i), mark: hit.mark, beat: i }] : [])));
  const preparing = prepareVoices(ctx, plannedStrokes(strokes, (stroke) => stroke.beat * beatSec), browserTimers);
  // Fixed again once the clock runs; until then the display reads the first beat.
  const b: Backing = { ctx, start: ctx.currentTime + START_LEAD, bpm, beatSec, rounds, beats, next: 0, loop: null, preparing };
  backing = b;
  view.started();
  const loop = startOnClock(ctx, (now) => (b.start = now + START_LEAD), tick, () => backing === b, SCHEDULE_TICK_MS, browserTimers);
  if (backing === b) b.loop = loop;
  return 'started';
}

/** Closes the shared context it played on: the next player makes a fresh one. */
export function k487StopBacking(): boolean {
  const b = backing;
  backing = null;
  b?.loop?.cancel();
  b?.preparing.cancel();
  if (b && b.ctx === audioCtx) closeSharedContext();
  view?.stopped(b !== null);
  return b !== null;
}

registerPlayerStop(k487StopBacking);
