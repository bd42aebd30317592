// The tap test: four count-in clicks then sixteen beats on the coach's audio clock, each tap judged
// against its beat. Clock, click and timers are injected so tests run it on a fake clock.
import { countUpTo } from '../core/coerce';
import { startLoop, type Loop, type Timers } from '../audio/scheduler';

export const K23_RHYTHM_KEY = 'vonka23.rhythm.v1';
export const K23_TICK_MS = 25;
export const K23_HORIZON = 0.13;
export const K23_START_DELAY = 0.2;
export const K23_COUNT_IN = 4;
export const K23_BEATS = 16;
export const K23_OFFSETS = [-100, -50, 0, 50, 100] as const;
export const K23_IDLE_STAGE = `Prêt · ${K23_BEATS} battements`;

export interface RhythmRecord {
  sessions: number;
  best: number;
  last: number;
  lastHits: number;
}

export const rhythmZero = (): RhythmRecord => ({ sessions: 0, best: 0, last: 0, lastHits: 0 });

/** A safe integer within 0..high, else 0 (the trainers' stored counters). */
export function cleanRhythmRecord(raw: unknown): RhythmRecord {
  const r = (raw && typeof raw === 'object' ? raw : {}) as Record<string, unknown>;
  return {
    sessions: countUpTo(r.sessions, 100000),
    best: countUpTo(r.best, 100),
    last: countUpTo(r.last, 100),
    lastHits: countUpTo(r.lastHits, K23_BEATS),
  };
}

/** Whole BPM within 40..180; empty, zero or non-numeric reads as 80. */
export function k23Tempo(text: string): number {
  const value = Math.round(Number(text));
  if (text.trim() === '' || !Number.isFinite(value) || value === 0) return 80;
  return Math.min(180, Math.max(40, value));
}

export const k23Score = (good: number): number => Math.round((100 * good) / K23_BEATS);

/** The record after a saved test with `good` hits. */
export function k23Recorded(record: RhythmRecord, good: number): RhythmRecord {
  const score = k23Score(good);
  return {
    sessions: Math.min(100000, record.sessions + 1),
    best: Math.max(record.best, score),
    last: score,
    lastHits: good,
  };
}

/** Accepted distance and perfect distance, in ms, for a beat period in ms. */
export function k23Window(periodMs: number): { window: number; perfect: number } {
  const window = Math.min(150, 0.27 * periodMs);
  return { window, perfect: Math.min(65, 0.45 * window) };
}

export type TapVerdict = 'perfect' | 'hit' | 'early' | 'late';

/**
 * Judges a gap `gapMs` from its beat with the correction `offsetMs`: the corrected gap is measured
 * against the nearest multiple of the period, so a large correction lands on the neighbouring beat.
 */
export function k23Judge(gapMs: number, offsetMs: number, periodMs: number): { verdict: TapVerdict; shown: number } {
  const corrected = gapMs - offsetMs;
  const distance = Math.abs(corrected - periodMs * Math.round(corrected / periodMs));
  const { window, perfect } = k23Window(periodMs);
  const verdict: TapVerdict =
    distance <= perfect ? 'perfect' : distance <= window ? 'hit' : corrected < 0 ? 'early' : 'late';
  // Math.round(-0.4) is -0, which must print as 0.
  return { verdict, shown: Math.round(corrected) || 0 };
}

const VERDICT_TEXT: Record<TapVerdict, string> = {
  perfect: '✓ Pile sur le temps !',
  hit: '✓ Bon placement !',
  early: '↗ Un peu en avance.',
  late: '↘ Un peu en retard.',
};

/** The stage line for `b` beats since the anchor; null once the test is over. */
export function k23Stage(b: number): string | null {
  if (b < 0) return 'Prépare-toi…';
  if (b < K23_COUNT_IN) return `Décompte · ${K23_COUNT_IN - Math.floor(b)} temps`;
  if (b < K23_COUNT_IN + K23_BEATS) return `Joue ! · temps ${Math.min(K23_BEATS, Math.floor(b - K23_COUNT_IN) + 1)} / ${K23_BEATS}`;
  return b > K23_COUNT_IN + K23_BEATS + 0.25 ? null : `Joue ! · temps ${K23_BEATS} / ${K23_BEATS}`;
}

export interface RhythmEnv {
  /** The audio clock, in seconds. */
  now(): number;
  click(when: number, accent: boolean): void;
  timers: Timers;
}

export interface RhythmListener {
  stage(text: string): void;
  /** The last beat has passed: the test ends and is saved. */
  over(): void;
}

export class RhythmTest {
  readonly anchor: number;
  readonly period: number;
  good = 0;
  private next = 0;
  private readonly tapped = new Set<number>();
  private loop: Loop | null = null;
  private running = true;

  constructor(
    private readonly env: RhythmEnv,
    readonly bpm: number,
    readonly meter: number,
    readonly offsetMs: number,
    private readonly listener: RhythmListener,
  ) {
    this.anchor = env.now() + K23_START_DELAY;
    this.period = 60 / bpm;
    this.loop = startLoop(() => this.pass(), () => this.running, K23_TICK_MS, env.timers);
  }

  get active(): boolean {
    return this.running;
  }

  /** True when at least one tap counted (a hit or a miss on a fresh beat). */
  get tappedAny(): boolean {
    return this.tapped.size > 0;
  }

  cancel(): void {
    this.running = false;
    this.loop?.cancel();
    this.loop = null;
  }

  private pass(): void {
    if (!this.running) return;
    const now = this.env.now();
    while (this.next < K23_COUNT_IN + K23_BEATS && this.anchor + this.next * this.period <= now + K23_HORIZON) {
      this.env.click(this.anchor + this.next * this.period, this.next % this.meter === 0);
      this.next++;
    }
    const stage = k23Stage((now - this.anchor) / this.period);
    if (stage === null) this.listener.over();
    else this.listener.stage(stage);
  }

  /** Judges a tap now; returns the feedback line. */
  tap(): string {
    const now = this.env.now();
    const e = (now - this.anchor) / this.period - K23_COUNT_IN;
    const index = Math.round(e);
    if (e < 0) return 'Attends la fin des quatre temps de préparation.';
    if (index >= K23_BEATS) return 'Les seize battements sont terminés.';
    if (this.tapped.has(index)) return 'Déjà enregistré pour ce temps : attends le prochain.';
    const gap = (now - (this.anchor + (index + K23_COUNT_IN) * this.period)) * 1000;
    if (Math.abs(gap) > (this.period * 1000) / 2) return 'Attends le prochain battement.';
    const { verdict, shown } = k23Judge(gap, this.offsetMs, this.period * 1000);
    this.tapped.add(index);
    if (verdict === 'perfect' || verdict === 'hit') this.good++;
    return `${VERDICT_TEXT[verdict]} Écart mesuré : ${shown} ms.`;
  }
}
