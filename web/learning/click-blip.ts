// The practice pulses' click: a short sine blip on the shared context, straight to the output.
import { audio } from '../audio/context';

/** At `when` on the shared context's clock (now by default): rises to `peak` in 5 ms, fades out by 55 ms, stops at 70 ms; false without audio. */
export function clickBlip(freq: number, peak: number, when?: number): boolean {
  const ctx = audio();
  if (!ctx) return false;
  const t = Math.max(when ?? 0, ctx.currentTime);
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = 'sine';
  osc.frequency.value = freq;
  gain.gain.setValueAtTime(0.0001, t);
  gain.gain.exponentialRampToValueAtTime(peak, t + 0.005);
  gain.gain.exponentialRampToValueAtTime(0.0001, t + 0.055);
  osc.connect(gain).connect(ctx.destination);
  osc.start(t);
  osc.stop(t + 0.07);
  return true;
}
