// The tab player's "Au micro" practice: the tuner's microphone records each pass, the judge hears which
// written notes came on time and in tune, and the verdict sets the next pass's tempo.
import { judgePass, judgedTempo, JUDGE_LAG_MAX, type PassVerdict, type WrittenNote } from '../audio/pass-judge';
import { capo } from '../theory/capo';
import { heardNotes } from '../audio/heard-notes';
import { type SampleTap } from '../tuner/public';
import { tab26NoteMidi } from '../theory/tab-model';
import type { Pass, PassListener } from './tab-player';

/** Seconds between the microphone's first samples and the first pass: its level settles meanwhile. */
export const LISTEN_SETTLE = 1.5;
/** After a pass: the latest lag, the judging window and the frames that name a last note. */
export const LISTEN_TAIL = JUDGE_LAG_MAX + 0.2;
const BEFORE = 0.1;

export type StepNote = WrittenNote & { step: number; midis: number[] };

/** The written notes of a pass: the notes of one step struck together, at the first one's time. */
export function passWritten(pass: Pass, capoFret = capo): StepNote[] {
  const byStep = new Map<number, StepNote>();
  for (const { step, string, time } of pass.plan.notes) {
    const fret = pass.steps[step]?.notes[string];
    if (fret === null || fret === undefined) continue;
    const midi = tab26NoteMidi(string, fret, capoFret);
    const note = byStep.get(step);
    if (note) {
      note.time = Math.min(note.time, time);
      note.midis.push(midi);
    } else byStep.set(step, { step, time, midis: [midi] });
  }
  return [...byStep.values()].sort((a, b) => a.time - b.time);
}

/** Everything the microphone captured since the tap, as blocks on its clock. */
export class Recording {
  private blocks: { time: number; data: Float32Array }[] = [];
  first: number | null = null;

  constructor(readonly sampleRate: number) {}

  push(data: Float32Array, time: number): void {
    this.first ??= time;
    this.blocks.push({ time, data });
  }

  /** The samples from `from` to `to` (capture clock) and the time of the first one; older blocks are let go. */
  take(from: number, to: number): { samples: Float32Array; start: number } {
    const kept = this.blocks.filter((b) => b.time + b.data.length / this.sampleRate > from && b.time < to);
    this.blocks = this.blocks.filter((b) => b.time + b.data.length / this.sampleRate > from);
    if (!kept.length) return { samples: new Float32Array(0), start: from };
    const start = kept[0].time;
    const samples = new Float32Array(kept.reduce((n, b) => n + b.data.length, 0));
    let at = 0;
    for (const b of kept) {
      samples.set(b.data, at);
      at += b.data.length;
    }
    return { samples, start };
  }
}

export interface ListenReport {
  verdict: PassVerdict;
  /** Grid steps of the verdict's notes. */
  steps: number[];
  tempo: number;
  next: number;
}

/** The listener the player calls around each pass; `report` shows each verdict. */
export function passListener(
  tap: SampleTap,
  recording: Recording,
  bounds: { step: number; min: number; max: number },
  report: (result: ListenReport) => void,
): PassListener {
  let pass: Pass | null = null;
  let start = 0;
  return {
    tail: LISTEN_TAIL,
    lead(_ctx, first) {
      // The first pass waits for the microphone to settle, counted on its own clock.
      return first && recording.first !== null ? recording.first + LISTEN_SETTLE - tap.now() : 0;
    },
    begin(next, _tempo, ctx, at) {
      pass = next;
      start = tap.now() + (at - ctx.currentTime);
    },
    judge(tempo) {
      if (!pass) return tempo;
      const { samples, start: first } = recording.take(start - BEFORE, start + pass.plan.end + LISTEN_TAIL);
      const heard = heardNotes(samples, recording.sampleRate).map((h) => ({ time: h.time + first - start, midi: h.midi }));
      const written = passWritten(pass);
      const verdict = judgePass(written, heard);
      // A riff started above the target keeps its tempo as the ceiling.
      const next = judgedTempo(tempo, verdict.clean, { ...bounds, max: Math.max(bounds.max, tempo) });
      report({ verdict, steps: written.map((note) => note.step), tempo, next });
      return next;
    },
  };
}
