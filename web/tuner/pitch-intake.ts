// From pitch frames to published pitches: a median of the last three readings, and an idle
// notice once no note has been heard for a while.

import { tunerDetectPitch } from '../audio/yin';

/** A failure shorter than this keeps the last reading on the display. */
export const PITCH_IDLE_MS = 850;
const MEDIAN_LENGTH = 3;

export interface PitchIntakeDeps {
  /** The page's monotonic clock, in milliseconds. */
  now(): number;
  /** Whether the microphone delivers frames; frames are ignored otherwise. */
  isRunning(): boolean;
  publishPitch(hz: number): void;
  publishIdle(): void;
}

export interface PitchIntake {
  tunerReceiveSamples(samples: ArrayLike<number>, sampleRate: number): void;
  /** Forgets the held readings and the time of the last one (tuner start, stop or setting change). */
  reset(): void;
}

export function createPitchIntake(deps: PitchIntakeDeps): PitchIntake {
  let tunerRecent: number[] = [];
  let tunerLastAt = 0;
  return {
    tunerReceiveSamples(samples, sampleRate) {
      if (!deps.isRunning()) return;
      const measurement = tunerDetectPitch(samples, sampleRate);
      if (!measurement) {
        if (deps.now() - tunerLastAt > PITCH_IDLE_MS) {
          tunerRecent = [];
          deps.publishIdle();
        }
        return;
      }
      tunerLastAt = deps.now();
      tunerRecent.push(measurement.hz);
      if (tunerRecent.length > MEDIAN_LENGTH) tunerRecent.shift();
      const sorted = [...tunerRecent].sort((a, b) => a - b);
      deps.publishPitch(sorted[Math.floor(sorted.length / 2)]);
    },
    reset() {
      tunerRecent = [];
      tunerLastAt = 0;
    },
  };
}
