// The synthesized drums of the accompaniment: a falling sine kick, snare and hat from filtered noise.
import { soundDestination } from './bus';
import { riseAndFall, SILENT } from './envelope';
import { rhythmNoise } from './noise';

export type Drum = 'kick' | 'snare' | 'hat';

const NOISE_HITS = {
  snare: { cutoff: 1400, peak: 0.13, fall: 0.16, stop: 0.17 },
  hat: { cutoff: 6300, peak: 0.06, fall: 0.065, stop: 0.075 },
};

export function drumHit(ctx: BaseAudioContext, which: Drum, time: number, level: number): void {
  const t = Math.max(time, ctx.currentTime + 0.002);
  const env = ctx.createGain();
  env.connect(soundDestination(ctx, 'drums'));
  if (which === 'kick') {
    const osc = ctx.createOscillator();
    osc.type = 'sine';
    osc.frequency.setValueAtTime(130, t);
    osc.frequency.exponentialRampToValueAtTime(45, t + 0.13);
    riseAndFall(env.gain, t, Math.max(SILENT, 0.23 * level), t + 0.005, t + 0.19);
    osc.connect(env);
    osc.start(t);
    osc.stop(t + 0.21);
    return;
  }
  const hit = NOISE_HITS[which];
  const source = ctx.createBufferSource();
  source.buffer = rhythmNoise(ctx);
  const filter = ctx.createBiquadFilter();
  filter.type = 'highpass';
  filter.frequency.value = hit.cutoff;
  filter.Q.value = 1;
  env.gain.setValueAtTime(Math.max(SILENT, hit.peak * level), t);
  env.gain.exponentialRampToValueAtTime(SILENT, t + hit.fall);
  source.connect(filter).connect(env);
  source.start(t);
  source.stop(t + hit.stop);
}
