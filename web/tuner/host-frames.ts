// Frames sent by the Android host: Base64 of little-endian signed 16-bit mono samples.

import { CHORD_FRAME_SIZE, type ChordFrameRouter } from './chord-frames';
import { PITCH_FRAME_SIZE } from '../audio/yin';

export const HOST_FRAME_ERROR = 'Erreur de traitement du microphone Android.';

const MIN_RATE = 8000;
const MAX_RATE = 192000;

export interface HostFrame {
  samples: Float32Array;
  sampleRate: number;
}

/**
 * Decodes one host frame, or null when it must be ignored silently (odd byte count, fewer
 * than 4096 or more than 16384 samples, rate outside 8000 to 192000 Hz).
 * Throws on text that is not Base64.
 */
export function decodeHostFrame(base64: string, sampleRate: unknown): HostFrame | null {
  const bytes = atob(base64);
  const count = bytes.length / 2;
  if (bytes.length % 2 !== 0 || count < PITCH_FRAME_SIZE || count > CHORD_FRAME_SIZE) return null;
  const samples = new Float32Array(count);
  for (let i = 0; i < count; i++) {
    const word = bytes.charCodeAt(2 * i) | (bytes.charCodeAt(2 * i + 1) << 8);
    samples[i] = ((word << 16) >> 16) / 32768;
  }
  const rate = Number(sampleRate);
  if (!Number.isFinite(rate) || rate < MIN_RATE || rate > MAX_RATE) return null;
  return { samples, sampleRate: rate };
}

export interface NativeSamplesDeps {
  isRunning(): boolean;
  /** The pitch intake (`tunerReceiveSamples`). */
  receivePitchFrame(samples: Float32Array, sampleRate: number): void;
  chordFrames: ChordFrameRouter;
  /** Writes an error on the tuner's status line. */
  reportError(message: string): void;
}

export function createNativeSamplesReceiver(
  deps: NativeSamplesDeps,
): (base64: unknown, sampleRate: unknown) => void {
  return function tunerReceiveNativeSamples(base64, sampleRate) {
    if (!deps.isRunning()) return;
    try {
      const frame = decodeHostFrame(String(base64), sampleRate);
      if (!frame) return;
      const { samples, sampleRate: rate } = frame;
      deps.receivePitchFrame(samples.subarray(samples.length - PITCH_FRAME_SIZE), rate);
      // A pitch listener may have stopped the microphone.
      if (samples.length === CHORD_FRAME_SIZE && deps.isRunning()) deps.chordFrames.offer(samples, rate);
    } catch {
      deps.reportError(HOST_FRAME_ERROR);
    }
  };
}
