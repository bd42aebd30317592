// The five-minute session: its record, the chord pairs of a song and the 60-second challenge.
import type { Timers } from '../audio/scheduler';
import type { ChordKey, FirstSong } from './first-songs-data';

export const PRACTICE_KEY = 'vonka.academy.practice.v1';
export const SESSIONS_MAX = 99999;
export const BEST_MAX = 999;
export const CHALLENGE_SECONDS = 60;

export interface PracticeRecord {
  sessions: number;
  best: number;
}

function count(value: unknown, max: number): number {
  return Number.isInteger(value) && (value as number) >= 0 && (value as number) <= max ? (value as number) : 0;
}

export function cleanPracticeRecord(raw: unknown): PracticeRecord {
  const record = typeof raw === 'object' && raw !== null ? (raw as Record<string, unknown>) : {};
  return { sessions: count(record.sessions, SESSIONS_MAX), best: count(record.best, BEST_MAX) };
}

/** Consecutive chords of the sequence, taken round, each pair once, in order of first appearance. */
export function chordPairs(song: FirstSong): [ChordKey, ChordKey][] {
  const keys = song.sequence.map(([key]) => key);
  const pairs: [ChordKey, ChordKey][] = [];
  keys.forEach((key, i) => {
    const next = keys[(i + 1) % keys.length]!;
    if (next !== key && !pairs.some(([a, b]) => a === key && b === next)) pairs.push([key, next]);
  });
  return pairs;
}

export function clockText(seconds: number): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${pad(Math.floor(seconds / 60))}:${pad(seconds % 60)}`;
}

export const plural = (n: number, word: string): string => `${n} ${word}${n > 1 ? 's' : ''}`;

export interface ChallengeEvents {
  /** False stops the clock without ending the challenge (page hidden, panel folded). */
  canRun(): boolean;
  changed(): void;
  finished(count: number): void;
}

/** The hand-counted chord-change challenge on a one-second clock. */
export class Challenge {
  count = 0;
  left = CHALLENGE_SECONDS;
  private timer: unknown = null;

  constructor(private readonly timers: Timers, private readonly events: ChallengeEvents) {}

  get running(): boolean {
    return this.timer !== null;
  }

  start(): void {
    this.stop();
    this.count = 0;
    this.left = CHALLENGE_SECONDS;
    this.timer = this.timers.setInterval(() => this.tick(), 1000);
    this.events.changed();
  }

  press(): void {
    if (!this.running) return;
    this.count = Math.min(BEST_MAX, this.count + 1);
    this.events.changed();
  }

  stop(): void {
    if (this.timer !== null) this.timers.clearInterval(this.timer);
    this.timer = null;
  }

  reset(): void {
    this.stop();
    this.count = 0;
    this.left = CHALLENGE_SECONDS;
    this.events.changed();
  }

  private tick(): void {
    if (!this.events.canRun()) {
      this.stop();
      this.events.changed();
      return;
    }
    this.left -= 1;
    if (this.left <= 0) {
      this.left = 0;
      this.stop();
      this.events.finished(this.count);
    }
    this.events.changed();
  }
}

/** The best count after a challenge. */
export const newBest = (record: PracticeRecord, count: number): number => Math.max(record.best, Math.min(BEST_MAX, count));
