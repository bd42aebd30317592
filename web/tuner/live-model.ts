// Guitar Live's rules: where a note lies on the neck, the history of heard notes, and the exercise
// that asks for a note and scores it once held. Pure; the clock and the random source come in.
import { centsText } from './tuner-reading';
import { stringNumber } from './tunings';

export const LIVE45_FRET_COUNT = 12;
export const HISTORY_LENGTH = 10;
/** The same note again within this time is the same note still ringing. */
export const HISTORY_SAME_MS = 1500;
/** Any note this soon after the last entry is an attack or a slide, not a new note. */
export const HISTORY_ANY_MS = 380;
export const EXERCISE_CENTS = 28;
export const EXERCISE_HOLD = 4;
/** One long note never scores twice. */
export const EXERCISE_GAP_MS = 1200;
const FRETS_LEVEL_MAX_FRET = 5;

export interface Position {
  /** 0 = lowest string. */
  string: number;
  fret: number;
}

/** Every place of `midi` on frets 0 to 12, lowest string first. */
export function live45Positions(midi: number, tuning: readonly number[]): Position[] {
  return tuning.flatMap((open, string) => {
    const fret = midi - open;
    return fret >= 0 && fret <= LIVE45_FRET_COUNT ? [{ string, fret }] : [];
  });
}

export function positionsText(positions: readonly Position[]): string {
  if (!positions.length) return 'Note détectée hors des douze premières cases de cet accordage.';
  return `Positions possibles : ${positions.map((p) => `corde ${stringNumber(p.string)} · case ${p.fret}`).join('  |  ')}`;
}

/** Signed whole cents and how close the note is. */
export function liveCentsText(cents: number): string {
  return `${centsText(cents)} · ${Math.abs(cents) <= 15 ? 'proche de la note' : 'justesse à affiner'}`;
}

export interface History {
  labels: readonly string[];
  lastMidi: number | null;
  lastAt: number;
}

export const EMPTY_HISTORY: History = { labels: [], lastMidi: null, lastAt: -Infinity };

export function live45HistoryPush(history: History, midi: number, label: string, now: number): History {
  const since = now - history.lastAt;
  if (since < HISTORY_ANY_MS || (midi === history.lastMidi && since < HISTORY_SAME_MS)) return history;
  return { labels: [label, ...history.labels].slice(0, HISTORY_LENGTH), lastMidi: midi, lastAt: now };
}

export type ExerciseLevel = 'open' | 'frets';

/** The notes the exercise may ask for, without repeats, lowest string first. */
export function exerciseCandidates(level: ExerciseLevel, tuning: readonly number[]): number[] {
  const maxFret = level === 'open' ? 0 : FRETS_LEVEL_MAX_FRET;
  const notes = tuning.flatMap((open) => Array.from({ length: maxFret + 1 }, (_, fret) => open + fret));
  return [...new Set(notes)];
}

/** A candidate other than `current`, with equal chances; the lowest open string when none is left. */
export function drawTarget(candidates: readonly number[], current: number | null, tuning: readonly number[], random: () => number): number {
  const pool = candidates.filter((note) => note !== current);
  if (!pool.length) return tuning[0];
  return pool[Math.min(pool.length - 1, Math.floor(random() * pool.length))];
}

export interface Exercise {
  target: number | null;
  score: number;
  /** Consecutive readings of the target within the cents limit. */
  hold: number;
  lastAcceptAt: number;
}

export const NEW_EXERCISE: Exercise = { target: null, score: 0, hold: 0, lastAcceptAt: -Infinity };

export type ExerciseOutcome = 'scored' | 'wrong' | 'holding' | 'none';

/** One reading; on `scored` the caller draws the next target. */
export function exerciseStep(exercise: Exercise, note: number, cents: number, now: number): { exercise: Exercise; outcome: ExerciseOutcome } {
  const onTarget = note === exercise.target;
  const hold = onTarget && Math.abs(cents) < EXERCISE_CENTS ? exercise.hold + 1 : 0;
  if (hold >= EXERCISE_HOLD && now - exercise.lastAcceptAt > EXERCISE_GAP_MS) {
    return { exercise: { ...exercise, hold: 0, score: exercise.score + 1, lastAcceptAt: now }, outcome: 'scored' };
  }
  const outcome: ExerciseOutcome = !onTarget ? 'wrong' : hold > 0 ? 'holding' : 'none';
  return { exercise: { ...exercise, hold }, outcome };
}
