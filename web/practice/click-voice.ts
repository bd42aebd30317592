// The coach's own audio context and its click voice, shared with the rhythm trainer.
import { audioContextClass, vonkaNewAudioContext } from '../audio/context';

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

export const coachClock = (): number => coachCtx?.currentTime ?? 0;

/** One click straight to the output, outside the mixer; nothing before the context exists. */
export function metroSound(when: number, accent: boolean): void {
  const ctx = coachCtx;
  if (!ctx) return;
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = 'sine';
  osc.frequency.value = accent ? 1100 : 780;
  gain.gain.setValueAtTime(0.0001, when);
  gain.gain.exponentialRampToValueAtTime(accent ? 0.15 : 0.09, when + 0.004);
  gain.gain.exponentialRampToValueAtTime(0.0001, when + 0.09);
  osc.connect(gain).connect(ctx.destination);
  osc.start(when);
  osc.stop(when + 0.1);
}
