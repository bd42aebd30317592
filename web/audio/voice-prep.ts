// Notes ready before their time. A synthesized guitar note costs real work on the main thread; done in
// the tick that schedules it, it would make that note and the ones after it late. A player hands its
// plan's notes here before it fixes its start time: the notes of the first seconds are made at once,
// the others one at a time on a timer of their own, in the order they sound, ahead of the ticks.
import { makeSoundBus } from './bus';
import { prepareGuitarNote } from './guitar';
import type { Loop, Timers } from './scheduler';
import { chordStrokeNotes } from './strokes';

/** Seconds of a plan whose notes are made before it starts. */
export const PREPARE_FIRST = 2;
const PREPARE_PERIOD_MS = 4;

/** A guitar note of a plan: seconds from the plan's start, and its pitch. */
export interface PlannedNote {
  time: number;
  midi: number;
}

/** An accompaniment event: a guitar one strums `chord` with its stroke `mark`. */
export interface StrokeEvent {
  kind: string;
  chord?: unknown;
  mark?: string;
}

/** The notes of the guitar strokes among `events`, each placed by `timeOf` (seconds from the start). */
export function plannedStrokes<T extends StrokeEvent>(events: readonly T[], timeOf: (event: T) => number): PlannedNote[] {
  return events
    .filter((event) => event.kind === 'guitar')
    .flatMap((event) => chordStrokeNotes(event.chord, timeOf(event), event.mark ?? 'D', 1))
    .map((note) => ({ time: note.when, midi: note.midi }));
}

/**
 * Makes ready the context's bus and the notes of the first `PREPARE_FIRST` seconds now, and the rest
 * later, each pitch once. Cancel it when the playback stops.
 */
export function prepareVoices(ctx: BaseAudioContext, notes: readonly PlannedNote[], timers: Timers): Loop {
  // A fresh context's bus is built with its first note otherwise, between its start time and its start.
  makeSoundBus(ctx);
  const seen = new Set<number>();
  const pending = [...notes]
    .sort((a, b) => a.time - b.time)
    .filter(({ midi }) => !seen.has(midi) && !!seen.add(midi));
  let next = 0;
  while (next < pending.length && pending[next].time < PREPARE_FIRST) prepareGuitarNote(ctx, pending[next++].midi);
  let id: unknown = null;
  const loop: Loop = {
    cancel() {
      if (id !== null) timers.clearInterval(id);
      id = null;
    },
  };
  if (next < pending.length) {
    id = timers.setInterval(() => {
      prepareGuitarNote(ctx, pending[next++].midi);
      if (next >= pending.length) loop.cancel();
    }, PREPARE_PERIOD_MS);
  }
  return loop;
}
