// Plain test tones on the shared context, straight to the output.
import { audio } from './context';
import { riseAndFall } from './envelope';
import { midiHz } from './midi';

/** One triangle tone of `duration` s, `delay` s from now. */
export function playFreq(freq: number, delay = 0, duration = 0.6): void {
  const ctx = audio();
  if (ctx) toneAt(ctx, freq, ctx.currentTime + delay, duration);
}

/** One triangle tone of `duration` s at `t` on the context's clock. */
export function toneAt(ctx: BaseAudioContext, freq: number, t: number, duration = 0.6): void {
  const osc = ctx.createOscillator();
  osc.type = 'triangle';
  osc.frequency.setValueAtTime(freq, t);
  const env = ctx.createGain();
  riseAndFall(env.gain, t, 0.14, t + 0.025, t + duration);
  osc.connect(env).connect(ctx.destination);
  osc.start(t);
  osc.stop(t + duration + 0.02);
}

/** The tone of pitch class `pc` in `octave` (MIDI 12·(octave+1)+pc). */
export function playNote(pc: number, octave = 4, duration = 0.55, delay = 0): void {
  playFreq(midiHz(12 * (octave + 1) + pc), delay, duration);
}
