// The sound bus of a context: guitar, bass and drums strips into a master gain and a limiter. Levels,
// pans and the echo are read from the mixer once, when the bus is built.
import { mixerState } from './mixer';

/** Guitar make-up gain (+9.54 dB), applied on the bus so the guitar slider keeps its 0–100 % range. */
export const VONKA_GUITAR_MAKEUP = 3.0;

export type Track = 'guitar' | 'bass' | 'drums';

export interface TrackStrip {
  gain: GainNode;
  /** Null where the browser has no stereo panner: the track is centred. */
  pan: StereoPannerNode | null;
  /** The guitar track only. */
  compressor?: DynamicsCompressorNode;
}

export interface SoundBus {
  master: GainNode;
  tracks: Record<Track, TrackStrip>;
}

const soundBuses = new WeakMap<BaseAudioContext, SoundBus>();

function compressor(ctx: BaseAudioContext, threshold: number, knee: number, ratio: number, attack: number, release: number): DynamicsCompressorNode {
  const node = ctx.createDynamicsCompressor();
  node.threshold.value = threshold;
  node.knee.value = knee;
  node.ratio.value = ratio;
  node.attack.value = attack;
  node.release.value = release;
  return node;
}

function gain(ctx: BaseAudioContext, value: number): GainNode {
  const node = ctx.createGain();
  node.gain.value = value;
  return node;
}

function strip(ctx: BaseAudioContext, master: AudioNode, track: Track): TrackStrip {
  const mix = mixerState;
  const level = mix[track] / 100;
  const input = gain(ctx, track === 'guitar' ? level * VONKA_GUITAR_MAKEUP : level);
  const result: TrackStrip = { gain: input, pan: null };
  let out: AudioNode = input;
  if (track === 'guitar') {
    result.compressor = compressor(ctx, -17, 9, 2.5, 0.008, 0.14);
    input.connect(result.compressor);
    out = result.compressor;
    if (mix.ambience) {
      // Taken before the pan, so the echo stays centred.
      const delay = ctx.createDelay(0.35);
      delay.delayTime.value = 0.13;
      const tone = ctx.createBiquadFilter();
      tone.type = 'lowpass';
      tone.frequency.value = 1900;
      tone.Q.value = 1;
      const wet = gain(ctx, 0.14);
      out.connect(delay).connect(tone).connect(wet).connect(master);
    }
  }
  if (typeof ctx.createStereoPanner === 'function') {
    result.pan = ctx.createStereoPanner();
    result.pan.pan.value = mix[`${track}Pan`] / 100;
    out.connect(result.pan);
    out = result.pan;
  }
  out.connect(master);
  return result;
}

/** The context's bus, built on first call from the current mixer values. */
export function makeSoundBus(ctx: BaseAudioContext): SoundBus {
  let bus = soundBuses.get(ctx);
  if (bus) return bus;
  const master = gain(ctx, 0.83);
  master.connect(compressor(ctx, -9, 12, 5, 0.004, 0.16)).connect(ctx.destination);
  bus = {
    master,
    tracks: { guitar: strip(ctx, master, 'guitar'), bass: strip(ctx, master, 'bass'), drums: strip(ctx, master, 'drums') },
  };
  soundBuses.set(ctx, bus);
  return bus;
}

/** The input node of a track strip. */
export function soundDestination(ctx: BaseAudioContext, track: Track): AudioNode {
  return makeSoundBus(ctx).tracks[track].gain;
}
