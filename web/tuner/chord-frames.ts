// Spacing of the 16384-sample frames handed to the Academy's chord checks, shared by the
// browser frame loop and the Android host path.

export const CHORD_FRAME_SIZE = 16384;
export const CHORD_FRAME_SPACING_MS = 190;

export type ChordFrameSink = (samples: Float32Array, sampleRate: number) => void;

export interface ChordFrameRouter {
  /** Hands the frame to the current sink unless none listens or the last frame is too recent. */
  offer(samples: Float32Array, sampleRate: number): void;
  reset(): void;
}

export function createChordFrameRouter(deps: {
  now(): number;
  /** The Academy's receiver that listens right now, if any. */
  sink(): ChordFrameSink | null;
}): ChordFrameRouter {
  let lastAt = -Infinity;
  return {
    offer(samples, sampleRate) {
      const sink = deps.sink();
      if (!sink) return;
      const now = deps.now();
      if (now - lastAt <= CHORD_FRAME_SPACING_MS) return;
      lastAt = now;
      sink(samples, sampleRate);
    },
    reset() {
      lastAt = -Infinity;
    },
  };
}
