// The practice log: finished guided sessions and chord-change drills, cleaned entry by entry on load
// and on restore, kept newest last and cut to its limits.
import { isRecord } from '../core/coerce';
export const PRACTICE_STORE = 'vonka.practice.v1';
export const SESSIONS_MAX = 80;
export const DRILLS_MAX = 120;
const DATE_MAX = 40;

export type PracticeLevel = 'beginner' | 'intermediate' | 'advanced';

export interface SessionResult {
  date: string;
  level: string;
  planned: number;
  minutes: number;
  completed: true;
}

export interface DrillResult {
  date: string;
  success: number;
  bpm: number;
  duration: number;
}

export interface PracticeLog {
  sessions: SessionResult[];
  drills: DrillResult[];
}

export const emptyPracticeLog = (): PracticeLog => ({ sessions: [], drills: [] });

const finite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

const dateText = (value: unknown): string => (typeof value === 'string' ? value.slice(0, DATE_MAX) : '');

function cleanSession(raw: unknown): SessionResult | null {
  if (!isRecord(raw) || !finite(raw.minutes) || raw.minutes < 0 || !finite(raw.planned)) return null;
  return {
    date: dateText(raw.date),
    level: typeof raw.level === 'string' ? raw.level.slice(0, DATE_MAX) : '',
    planned: raw.planned,
    minutes: raw.minutes,
    completed: true,
  };
}

function cleanDrill(raw: unknown): DrillResult | null {
  if (!isRecord(raw) || !Number.isInteger(raw.success) || (raw.success as number) < 0 || !finite(raw.bpm)) return null;
  return {
    date: dateText(raw.date),
    success: raw.success as number,
    bpm: raw.bpm,
    duration: finite(raw.duration) ? raw.duration : 0,
  };
}

function cleanList<T>(raw: unknown, clean: (entry: unknown) => T | null, max: number): T[] {
  if (!Array.isArray(raw)) return [];
  return raw.map(clean).filter((entry): entry is T => entry !== null).slice(-max);
}

/** Entries failing their checks are dropped one by one; the newest are kept within the limits. */
export function cleanPracticeLog(raw: unknown): PracticeLog {
  if (!isRecord(raw)) return emptyPracticeLog();
  return {
    sessions: cleanList(raw.sessions, cleanSession, SESSIONS_MAX),
    drills: cleanList(raw.drills, cleanDrill, DRILLS_MAX),
  };
}

export function withSession(log: PracticeLog, result: SessionResult): PracticeLog {
  return { ...log, sessions: [...log.sessions, result].slice(-SESSIONS_MAX) };
}

export function withDrill(log: PracticeLog, result: DrillResult): PracticeLog {
  return { ...log, drills: [...log.drills, result].slice(-DRILLS_MAX) };
}

/** The "VonkaPractice" export, fields in file order. */
export function practiceExportPayload(log: PracticeLog, mastered: readonly number[], now: Date): Record<string, unknown> {
  return {
    format: 'VonkaPractice',
    version: 1,
    exportedAt: now.toISOString(),
    sessions: log.sessions,
    drills: log.drills,
    masteredLessons: [...mastered],
  };
}
