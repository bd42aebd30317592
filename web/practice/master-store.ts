// Guitar Master's progress record: sessions declared by the user, completed runs and ticked goals.
import { registerCleaner, writeStored } from '../core/storage';
import { MASTER24_GOAL_COUNT } from './master-model';

export const MASTER24_KEY = 'vonka24.master.v1';
export const MASTER24_SESSION_CAP = 120;
const SESSION_TYPES = ['picking', 'barre', 'dex'] as const;
export type MasterSessionType = (typeof SESSION_TYPES)[number];

export interface MasterSession {
  type: MasterSessionType;
  date: string;
  detail: string;
}

export interface MasterRecord {
  sessions: MasterSession[];
  dex: number;
  goals: number[];
}

export const emptyMaster = (): MasterRecord => ({ sessions: [], dex: 0, goals: [] });

export function master24Clean(raw: unknown): MasterRecord {
  if (!raw || typeof raw !== 'object' || Array.isArray(raw)) return emptyMaster();
  const record = raw as Record<string, unknown>;
  const list = Array.isArray(record.sessions) ? record.sessions.slice(-MASTER24_SESSION_CAP) : [];
  const sessions = list.flatMap((item): MasterSession[] => {
    if (!item || typeof item !== 'object') return [];
    const { type, date, detail } = item as Record<string, unknown>;
    if (!SESSION_TYPES.includes(type as MasterSessionType) || typeof date !== 'string') return [];
    return [{ type: type as MasterSessionType, date: date.slice(0, 32), detail: typeof detail === 'string' ? detail.slice(0, 85) : '' }];
  });
  const dex = Number.isInteger(record.dex) ? Math.min(99999, Math.max(0, record.dex as number)) : 0;
  const goals = Array.isArray(record.goals)
    ? [...new Set(record.goals.filter((g): g is number => Number.isInteger(g) && g >= 0 && g < MASTER24_GOAL_COUNT))].sort((a, b) => a - b)
    : [];
  return { sessions, dex, goals };
}

registerCleaner(MASTER24_KEY, master24Clean);

export function withSession(record: MasterRecord, type: MasterSessionType, detail: string, date: string): MasterRecord {
  const sessions = [...record.sessions, { type, date: date.slice(0, 32), detail: detail.slice(0, 85) }];
  return { ...record, sessions: sessions.slice(-MASTER24_SESSION_CAP) };
}

export function withGoal(record: MasterRecord, goal: number, ticked: boolean): MasterRecord {
  const rest = record.goals.filter((g) => g !== goal);
  return { ...record, goals: (ticked ? [...rest, goal] : rest).sort((a, b) => a - b) };
}

/** Writes the record; a refused write leaves a console warning and returns false. */
export function master24Save(record: MasterRecord): boolean {
  const ok = writeStored(MASTER24_KEY, record);
  if (!ok) console.warn('Guitar Master : espace local indisponible');
  return ok;
}
