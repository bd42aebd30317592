// The progress summary and the session history, as the texts the panel shows.
import type { PracticeHistory } from './practice-log';
import { levelLabel } from './sessions';

const HISTORY_MAX = 15;
const BEST_BPM_MIN_SUCCESS = 4;
const EMPTY = '—';

export interface PracticeStats {
  sessions: string;
  minutes: string;
  chords: string;
  best: string;
  bestBpm: string;
}

export function practiceStats(log: PracticeHistory, mastered: number, lessons: number): PracticeStats {
  const minutes = log.sessions.reduce((sum, s) => sum + s.minutes, 0);
  const counted = log.drills.filter((d) => d.success >= BEST_BPM_MIN_SUCCESS);
  return {
    sessions: String(log.sessions.length),
    minutes: String(Math.round(minutes)),
    chords: `${mastered}/${lessons}`,
    best: log.drills.length ? String(Math.max(...log.drills.map((d) => d.success))) : EMPTY,
    bestBpm: counted.length ? String(Math.max(...counted.map((d) => d.bpm))) : EMPTY,
  };
}

function shortDate(iso: string): string {
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? EMPTY : date.toLocaleDateString('fr-FR');
}

const decimalComma = (value: number, digits: number): string => value.toFixed(digits).replace('.', ',');

/** The newest sessions first, one line each. */
export function historyLines(log: PracticeHistory): string[] {
  return log.sessions
    .slice(-HISTORY_MAX)
    .reverse()
    .map((s) => `${shortDate(s.date)} · ${levelLabel(s.level)} · ${decimalComma(s.minutes, 1)} min réelles (${s.planned} min prévues)`);
}

export const NO_HISTORY = 'Aucune séance terminée pour le moment.';
