// The coach's own audio context and its click voice, shared with the rhythm trainer.
import { audioContextClass, vonkaNewAudioContext } from '../audio/context';
import { clickSound } from '../audio/count-in';

let coachCtx: AudioContext | null = null;

/** The coach's context, made on first use so it follows the chosen output; null without Web Audio. */
export function practiceAudio(): AudioContext | null {
  if (!coachCtx) {
    if (!audioContextClass()) return null;
    coachCtx = vonkaNewAudioContext();
  }
  if (coachCtx.state === 'suspended') void coachCtx.resume().catch(() => undefined);
  return coachCtx;
}

/** Closes the coach's context once its player stops, so the audio device can sleep; the next use makes a fresh one. */
export function releasePracticeAudio(): void {
  const ctx = coachCtx;
  coachCtx = null;
  if (ctx && ctx.state !== 'closed') void ctx.close().catch(() => undefined);
}

export const coachClock = (): number => coachCtx?.currentTime ?? 0;

/** One click straight to the output, outside the mixer; nothing before the context exists. */
export function metroSound(when: number, accent: boolean): void {
  if (coachCtx) clickSound(coachCtx, when, accent);
}
