// What one pass of the tab player plays, as times relative to its start: the solo's notes, the
// display marks, and the accompaniment on an eighth-note grid. Pure: the player turns it into sound.
import { k33BuildRhythmEvents, type RhythmEventKind } from '../audio/rhythm-events';
import type { RhythmSettings } from '../audio/rhythm-settings';
import { k33IsRest } from '../theory/chords';
import { k33FindChord, k33Total, k34BeatsUntilPause } from '../theory/timed';
import type { TabStep } from '../theory/tab-model';

const EPSILON = 1e-7;
/** A lone note's volume at full solo level; notes sounding together share it. */
export const TAB26_NOTE_VOLUME = 0.14;

export interface PassNote {
  /** Seconds after the pass's start. */
  time: number;
  step: number;
  string: number;
  seconds: number;
  volume: number;
}

export interface PassMark {
  time: number;
  step: number;
  /** Beats of the riff before this step. */
  beat: number;
}

export interface PassPlan {
  notes: PassNote[];
  marks: PassMark[];
  /** Beats of the riff before the first step. */
  offset: number;
  beats: number;
  /** Seconds from the start to the end of the last step. */
  end: number;
}

/** First and last step indexes are whole, in order and inside the riff. */
export function tab26ValidBounds(first: number, last: number, stepCount: number): boolean {
  return Number.isInteger(first) && Number.isInteger(last) && first >= 0 && first <= last && last < stepCount;
}

/**
 * The pass from `first` to `last` at `tempo`. With `composer` (the composer's progression followed by the
 * accompaniment), notes falling in its rests are silent and notes before a rest end where it begins.
 */
export function tab26PassPlan(
  steps: readonly TabStep[], first: number, last: number, tempo: number, soloLevel: number, composer: readonly unknown[] | null,
): PassPlan {
  const beatLength = 60 / tempo;
  const offset = steps.slice(0, first).reduce((sum, step) => sum + step.beats, 0);
  const notes: PassNote[] = [];
  const marks: PassMark[] = [];
  let d = 0;
  for (let i = first; i <= last; i++) {
    const step = steps[i];
    const g = offset + d / beatLength;
    marks.push({ time: d, step: i, beat: g });
    let beats = step.beats;
    const silenced = composer !== null && k33IsRest(k33FindChord(composer, g));
    if (composer !== null) beats = Math.min(step.beats, Math.max(0.05, k34BeatsUntilPause(composer, g)));
    const sounding = step.notes.filter((fret) => fret !== null).length;
    const volume = (TAB26_NOTE_VOLUME / Math.sqrt(Math.max(1, sounding))) * (soloLevel / 100);
    if (!silenced) {
      step.notes.forEach((fret, string) => {
        if (fret === null) return;
        notes.push({ time: d + step.feel * beatLength + 0.008 * string, step: i, string, seconds: beats * beatLength, volume });
      });
    }
    d += step.beats * beatLength;
  }
  notes.sort((a, b) => a.time - b.time);
  return { notes, marks, offset, beats: d / beatLength, end: d };
}

/** How much the solo plays at `beat` (riff repeating): 1 at a note's attack, 0.5 while it rings, 0 in a silent step. */
export function tab30SoloActivity(steps: readonly TabStep[], beat: number): number {
  const total = steps.reduce((sum, step) => sum + step.beats, 0);
  if (total <= 0) return 0;
  let position = ((beat % total) + total) % total;
  for (const step of steps) {
    if (position < step.beats - EPSILON) {
      if (step.notes.every((fret) => fret === null)) return 0;
      return position < Math.min(0.65, step.beats) - EPSILON ? 1 : 0.5;
    }
    position -= step.beats;
  }
  return 0;
}

export interface BackingParts {
  guitar: boolean;
  bass: boolean;
  drums: boolean;
}

export interface BackingEvent {
  /** Beats of the riff (the pass's own grid). */
  beat: number;
  kind: RhythmEventKind;
  chord?: unknown;
  mark?: string;
  level: number;
}

const GROOVE = (eighth: number) => (eighth === 0 ? 1.08 : eighth === 4 ? 1.03 : eighth % 2 ? 0.83 : 0.93);
const DRUM_LEVEL: Partial<Record<RhythmEventKind, number>> = { kick: 0.67, snare: 0.59, hat: 0.44 };

/**
 * The accompaniment of a pass covering `beats` beats from `offset`: the chord list repeats, the style's
 * marks run on the riff's eighths, the rhythm guitar yields to the solo by `duck` (0 to 1).
 */
export function tab29BackingEvents(
  chords: readonly unknown[], settings: Pick<RhythmSettings, 'style' | 'drumsDuringRests'>, parts: BackingParts,
  offset: number, beats: number, level: number, duck: number, activity: (beat: number) => number,
): BackingEvent[] {
  const cycle = k33Total(chords);
  if (!chords.length || cycle <= 0) return [];
  const end = offset + beats;
  const queue = Array.from({ length: Math.ceil(end / cycle) }, () => chords).flat();
  const from = Math.ceil(2 * offset - EPSILON) / 2;
  const plan = k33BuildRhythmEvents(queue, { ...settings, beats: 4 }, parts);
  return plan.events
    .filter((event) => event.beat >= from - EPSILON && event.beat < end - EPSILON)
    .map((event) => {
      const eighth = Math.round(2 * event.beat) % 8;
      const scale = event.kind === 'guitar'
        ? 0.39 * GROOVE(eighth) * (1 - duck * activity(event.beat))
        : event.kind === 'bass' ? 0.72 : (DRUM_LEVEL[event.kind] ?? 0);
      return { beat: event.beat, kind: event.kind, chord: event.chord, mark: event.mark, level: scale * level };
    });
}
