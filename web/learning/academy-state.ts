// The course record: which lesson is open, what was practised or verified, the guitar type.
import { ACADEMY_LESSON_COUNT, ACADEMY_LESSONS } from './academy-lessons';

export const ACADEMY_KEY = 'vonka.academy.v1';

export type AcademyInstrument = 'acoustique' | 'electrique';

export interface AcademyState {
  selected: number;
  /** Practised or verified lessons, in order of completion. */
  done: number[];
  /** Lessons passed by a quiz or a microphone check; always a subset of `done`. */
  verified: number[];
  instrument: AcademyInstrument;
}

export function academyDefaults(): AcademyState {
  return { selected: 0, done: [], verified: [], instrument: 'acoustique' };
}

const LAST = ACADEMY_LESSON_COUNT - 1;
const isLesson = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0 && (value as number) <= LAST;

function uniqueLessons(raw: unknown, keep: (n: number) => boolean): number[] {
  if (!Array.isArray(raw)) return [];
  const out: number[] = [];
  for (const value of raw) if (isLesson(value) && keep(value) && !out.includes(value)) out.push(value);
  return out;
}

export function cleanAcademyState(raw: unknown): AcademyState {
  if (raw === null || typeof raw !== 'object' || Array.isArray(raw)) return academyDefaults();
  const record = raw as Record<string, unknown>;
  const selected = Number.isInteger(record.selected) ? Math.min(LAST, Math.max(0, record.selected as number)) : 0;
  const done = uniqueLessons(record.done, () => true);
  // The welcome lesson and the first song have no check, so they can only be practised.
  const verified = uniqueLessons(record.verified, (n) => n >= 1 && n <= 9 && done.includes(n));
  return { selected, done, verified, instrument: record.instrument === 'electrique' ? 'electrique' : 'acoustique' };
}

export function academySelect(state: AcademyState, index: number): AcademyState {
  const selected = Number.isFinite(index) ? Math.min(LAST, Math.max(0, Math.trunc(index))) : 0;
  return { ...state, selected };
}

/** Marks the open lesson practised, and verified when asked; never moves to another lesson. */
export function academyMarkDone(state: AcademyState, verified: boolean): AcademyState {
  const lesson = state.selected;
  const done = state.done.includes(lesson) ? state.done : [...state.done, lesson];
  const verifiedList = verified && !state.verified.includes(lesson) ? [...state.verified, lesson] : state.verified;
  return { ...state, done, verified: verifiedList };
}

export type AcademyLessonStatus = 'verified' | 'done' | 'new';

export function academyStatus(state: AcademyState, lesson: number): AcademyLessonStatus {
  if (state.verified.includes(lesson)) return 'verified';
  return state.done.includes(lesson) ? 'done' : 'new';
}

export interface AcademyOverview {
  text: string;
  percent: number;
  hint: string;
}

/** `title` lets the view pass lesson titles through the notation filter. */
export function academyOverview(state: AcademyState, title: (text: string) => string = (t) => t): AcademyOverview {
  const count = state.done.length;
  const next = ACADEMY_LESSONS.findIndex((_, i) => !state.done.includes(i));
  return {
    text: `${count} / ${ACADEMY_LESSON_COUNT} leçons pratiquées`,
    percent: Math.round((count / ACADEMY_LESSON_COUNT) * 100),
    hint: next < 0 ? 'Toutes les leçons sont pratiquées. Tu peux les revoir.' : `À poursuivre : ${title(ACADEMY_LESSONS[next].title)}`,
  };
}
