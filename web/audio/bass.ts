// The synthesized bass of the accompaniment: one sine note on the chord's root, C2 to B2.
import { k33IsRest, type Chord } from '../theory/chords';
import { soundDestination } from './bus';
import { riseAndFall, SILENT } from './envelope';
import { midiHz } from './midi';

/** The bass note of a chord: its root in the octave from C2. */
export const bassMidi = (chord: Chord): number => 36 + chord.root;
/** How long a bass note sounds, in seconds. */
export const BASS_NOTE_SECONDS = 0.43;

export function bassStroke(ctx: BaseAudioContext, chord: unknown, time: number, level: number): void {
  if (k33IsRest(chord)) return;
  const t = Math.max(time, ctx.currentTime + 0.002);
  const osc = ctx.createOscillator();
  osc.type = 'sine';
  osc.frequency.setValueAtTime(midiHz(bassMidi(chord as Chord)), t);
  const env = ctx.createGain();
  // An exponential ramp cannot reach 0: a silent level stays just above it.
  riseAndFall(env.gain, t, Math.max(SILENT, 0.14 * level), t + 0.012, t + BASS_NOTE_SECONDS);
  osc.connect(env).connect(soundDestination(ctx, 'bass'));
  osc.start(t);
  osc.stop(t + 0.46);
}
