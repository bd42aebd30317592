// The chord-change trainer's run: Em → Am → D → Em, each chord confirmed by three agreeing
// analyses before the run moves on; in rhythm mode each chord also keeps its four-beat window.
import type { ChordKey, ChordVerdict } from '../audio/chord-inspector';

export const SEQUENCE_KEY = 'vonka.academy.sequence.v1';
export const ACADEMY_SEQ_CHORDS: readonly ChordKey[] = ['Em', 'Am', 'D', 'Em'];
export const SEQ_STABLE_NEEDED = 3;
/** The same frame delivered twice must not count twice. */
export const SEQ_MIN_GAP_MS = 140;
export const SEQ_BEATS_PER_CHORD = 4;

export type SequenceMode = 'guide' | 'tempo';

export interface SequencePrefs {
  mode: SequenceMode;
  bpm: number;
  rounds: 1 | 2;
  click: boolean;
}

export function sequenceDefaults(): SequencePrefs {
  return { mode: 'guide', bpm: 60, rounds: 1, click: false };
}

export function cleanBpm(value: unknown): number {
  const n = Number(value);
  if (!Number.isFinite(n) || n === 0) return 60;
  return Math.min(120, Math.max(40, Math.round(n)));
}

export function cleanSequencePrefs(raw: unknown): SequencePrefs {
  const r = raw !== null && typeof raw === 'object' && !Array.isArray(raw) ? (raw as Record<string, unknown>) : {};
  return {
    mode: r.mode === 'tempo' ? 'tempo' : 'guide',
    bpm: cleanBpm(r.bpm),
    rounds: Number(r.rounds) === 2 ? 2 : 1,
    click: Boolean(r.click),
  };
}

export type SequenceEvent =
  | { type: 'waiting' }
  | { type: 'wrong'; found: ChordKey }
  | { type: 'uncertain' }
  | { type: 'confirm'; streak: number }
  | { type: 'ready'; index: number }
  | { type: 'next'; index: number }
  | { type: 'complete' };

export interface SequenceRun {
  mode: SequenceMode;
  bpm: number;
  chords: ChordKey[];
  index: number;
  streak: number;
  ready: boolean;
  done: boolean;
  beatStart: number;
  confirmBeat: number;
  onTime: number;
  late: number;
  history: { key: ChordKey; onTime: boolean }[];
  lastSample: number;
  receive(verdict: ChordVerdict | null | undefined, timeMs: number, beat: number): SequenceEvent;
  tick(beat: number): SequenceEvent;
}

export function k473CreateSequence(mode: unknown, bpm: unknown, rounds: unknown): SequenceRun {
  const prefs = cleanSequencePrefs({ mode, bpm, rounds });
  const chords = Array.from({ length: prefs.rounds }, () => [...ACADEMY_SEQ_CHORDS]).flat();
  const tempo = prefs.mode === 'tempo';

  const advance = (beat: number): SequenceEvent => {
    const onTime = !tempo || run.confirmBeat - run.beatStart <= SEQ_BEATS_PER_CHORD;
    run.history.push({ key: run.chords[run.index], onTime });
    if (tempo) {
      if (onTime) run.onTime++;
      else run.late++;
    }
    run.index++;
    run.streak = 0;
    run.ready = false;
    run.lastSample = -Infinity;
    run.beatStart = tempo ? beat : 0;
    if (run.index >= run.chords.length) {
      run.done = true;
      return { type: 'complete' };
    }
    return { type: 'next', index: run.index };
  };

  const run: SequenceRun = {
    mode: prefs.mode, bpm: prefs.bpm, chords,
    index: 0, streak: 0, ready: false, done: false, beatStart: 0, confirmBeat: 0, onTime: 0, late: 0,
    history: [], lastSample: -Infinity,
    receive(verdict, timeMs, beat) {
      if (run.done || run.ready) return { type: 'waiting' };
      const expected = run.chords[run.index];
      if (verdict?.state !== 'detected' || verdict.candidate !== expected) {
        run.streak = 0;
        return verdict?.state === 'detected' && verdict.candidate ? { type: 'wrong', found: verdict.candidate } : { type: 'uncertain' };
      }
      if (!Number.isFinite(timeMs) || timeMs - run.lastSample < SEQ_MIN_GAP_MS) return { type: 'waiting' };
      run.lastSample = timeMs;
      run.streak++;
      if (run.streak < SEQ_STABLE_NEEDED) return { type: 'confirm', streak: run.streak };
      run.ready = true;
      run.confirmBeat = beat;
      return tempo ? { type: 'ready', index: run.index } : advance(0);
    },
    tick(beat) {
      if (tempo && !run.done && run.ready && beat >= run.beatStart + SEQ_BEATS_PER_CHORD) return advance(beat);
      return { type: 'waiting' };
    },
  };
  return run;
}
