import { afterEach, describe, expect, it } from 'vitest';
import { makeSoundBus, soundDestination } from './bus';
import { mixerRestore } from './mixer';
import { recordingContext } from './recording-context';

describe('sound bus', () => {
  afterEach(() => mixerRestore());

  it('builds the strips once per context from the mixer values of that moment', () => {
    mixerRestore({ guitar: 50, bass: 40, drumsPan: -30 });
    const { fake, ctx } = recordingContext();
    const bus = makeSoundBus(ctx);
    mixerRestore({ guitar: 10 });
    expect(makeSoundBus(ctx)).toBe(bus);
    expect(soundDestination(ctx, 'bass')).toBe(bus.tracks.bass.gain);
    expect(bus.tracks.guitar.gain.gain.value).toBeCloseTo(1.5, 12);
    expect(bus.tracks.bass.gain.gain.value).toBeCloseTo(0.4, 12);
    expect(bus.tracks.drums.pan?.pan.value).toBeCloseTo(-0.3, 12);
    expect(bus.tracks.bass.compressor).toBeUndefined();
    // master → limiter → output
    const limiter = fake.of('compressor').find((c) => c.outputs.includes(fake.destination));
    expect(limiter?.param('threshold').value).toBe(-9);
    expect(fake.nodes.find((n) => n.outputs.includes(limiter!))).toBe(bus.master);
  });

  it('takes the echo from the guitar compressor, before the pan, only with ambience', () => {
    const { fake, ctx } = recordingContext();
    const bus = makeSoundBus(ctx);
    const compressor = bus.tracks.guitar.compressor!;
    const [delay] = fake.of('delay');
    expect((compressor as unknown as { outputs: unknown[] }).outputs).toEqual([delay, bus.tracks.guitar.pan]);
    expect(delay.param('delayTime').value).toBe(0.13);
    const tone = delay.outputs[0];
    expect(tone.param('frequency').value).toBe(1900);
    expect(tone.outputs[0].outputs).toEqual([bus.master]);

    mixerRestore({ ambience: false });
    const dry = recordingContext();
    makeSoundBus(dry.ctx);
    expect(dry.fake.of('delay')).toHaveLength(0);
  });

  it('centres every track where the browser has no stereo panner', () => {
    const { ctx } = recordingContext(48000, 0, false);
    const bus = makeSoundBus(ctx);
    for (const track of Object.values(bus.tracks)) expect(track.pan).toBeNull();
    const guitarOut = bus.tracks.guitar.compressor as unknown as { outputs: unknown[] };
    expect(guitarOut.outputs).toContain(bus.master);
    expect((bus.tracks.drums.gain as unknown as { outputs: unknown[] }).outputs).toEqual([bus.master]);
  });
});
