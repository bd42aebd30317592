// The coach's own audio context and its click voice, shared with the rhythm trainer.
import { audioContextClass, contextSlot } from '../audio/contexts';
import { clickSound } from '../audio/count-in';
import { NO_CLOCK, type PlayerClock } from '../audio/scheduler';

// The global stop and leaving the practice center close it too.
const coach = contextSlot({ workspace: 'coach' });

/** The coach's context, made on first use so it follows the chosen output; null without Web Audio. */
export function practiceAudio(): AudioContext | null {
  return audioContextClass() ? coach.get() : null;
}

/** Closes the coach's context once its player stops, so the audio device can sleep; the next use makes a fresh one. */
export function releasePracticeAudio(): void {
  coach.close();
}

/** The coach's clock, standing at 0 before its context exists. */
export const coachClock = (): PlayerClock => coach.current() ?? NO_CLOCK;

/** One click straight to the output, outside the mixer; nothing before the context exists. */
export function metroSound(when: number, accent: boolean): void {
  const ctx = coach.current();
  if (ctx) clickSound(ctx, when, accent);
}
