import { describe, expect, it } from 'vitest';
import { createChordFrameRouter } from './chord-frames';
import { HOST_FRAME_ERROR, createNativeSamplesReceiver, decodeHostFrame } from './host-frames';

function encode(values: number[], extraBytes = 0): string {
  const bytes = Buffer.alloc(values.length * 2 + extraBytes);
  values.forEach((v, i) => bytes.writeInt16LE(v, 2 * i));
  return bytes.toString('base64');
}

function ramp(count: number): number[] {
  return Array.from({ length: count }, (_, i) => ((i * 37) % 65536) - 32768);
}

describe('decodeHostFrame', () => {
  it('reads little-endian signed 16-bit samples over 32768', () => {
    const values = [0, 1, -1, 32767, -32768, 256, -256, ...ramp(4089)];
    const frame = decodeHostFrame(encode(values), '48000')!;
    expect(frame.sampleRate).toBe(48000);
    expect(Array.from(frame.samples.subarray(0, 7))).toEqual(
      [0, 1, -1, 32767, -32768, 256, -256].map((v) => Math.fround(v / 32768)),
    );
    expect(frame.samples.length).toBe(4096);
  });

  it.each([
    ['4095 samples', encode(ramp(4095)), 48000],
    ['16385 samples', encode(ramp(16385)), 48000],
    ['an odd byte count', encode(ramp(4096), 1), 48000],
    ['a rate of 200000 Hz', encode(ramp(4096)), 200000],
    ['a rate of 7999 Hz', encode(ramp(4096)), 7999],
    ['a rate that is not a number', encode(ramp(4096)), 'vite'],
    ['an infinite rate', encode(ramp(4096)), Infinity],
  ])('ignores a frame of %s', (_, text, rate) => {
    expect(decodeHostFrame(text, rate)).toBeNull();
  });

  it('accepts the limits: 16384 samples at 192000 Hz, 4096 at 8000 Hz', () => {
    expect(decodeHostFrame(encode(ramp(16384)), 192000)?.samples.length).toBe(16384);
    expect(decodeHostFrame(encode(ramp(4096)), 8000)?.samples.length).toBe(4096);
  });
});

describe('tunerReceiveNativeSamples', () => {
  function setup(chordSink: boolean, stopOnPitch = false) {
    const log: string[] = [];
    let clock = 1000;
    let running = true;
    const receive = createNativeSamplesReceiver({
      isRunning: () => running,
      receivePitchFrame: (samples, rate) => {
        log.push(`pitch ${samples.length} ${rate} ${samples[0] * 32768}`);
        if (stopOnPitch) running = false;
      },
      chordFrames: createChordFrameRouter({
        now: () => clock,
        sink: () => (chordSink ? (samples, rate) => log.push(`chord ${samples.length} ${rate}`) : null),
      }),
      reportError: (message) => log.push(`error ${message}`),
    });
    return {
      log,
      receive,
      advance: (ms: number) => (clock += ms),
      stop: () => (running = false),
    };
  }

  it('hands the last 4096 samples to the pitch intake and the whole frame to the chord check', () => {
    const host = setup(true);
    const values = ramp(16384);
    host.receive(encode(values), 44100);
    expect(host.log).toEqual([`pitch 4096 44100 ${values[12288]}`, 'chord 16384 44100']);
  });

  it('spaces chord frames by more than 190 ms', () => {
    const host = setup(true);
    const text = encode(ramp(16384));
    host.receive(text, 48000);
    host.advance(190);
    host.receive(text, 48000);
    host.advance(1);
    host.receive(text, 48000);
    expect(host.log.filter((l) => l.startsWith('chord'))).toHaveLength(2);
  });

  it('sends shorter frames, or frames nobody checks, to the pitch intake only', () => {
    const host = setup(true);
    host.receive(encode(ramp(8192)), 48000);
    const quiet = setup(false);
    quiet.receive(encode(ramp(16384)), 48000);
    expect([...host.log, ...quiet.log].every((l) => l.startsWith('pitch'))).toBe(true);
    expect(host.log.length + quiet.log.length).toBe(2);
  });

  it('sends no chord frame once a pitch listener has stopped the microphone', () => {
    const host = setup(true, true);
    host.receive(encode(ramp(16384)), 48000);
    expect(host.log).toHaveLength(1);
    expect(host.log[0]).toMatch(/^pitch/);
  });

  it('ignores refused frames silently and everything while stopped', () => {
    const host = setup(true);
    host.receive(encode(ramp(16385)), 48000);
    host.receive(encode(ramp(4096)), 200000);
    host.stop();
    host.receive(encode(ramp(4096)), 48000);
    expect(host.log).toEqual([]);
  });

  it('reports text that is not Base64, and a failure while analysing', () => {
    const host = setup(false);
    host.receive('pas du base64 !', 48000);
    const failing = createNativeSamplesReceiver({
      isRunning: () => true,
      receivePitchFrame: () => {
        throw new Error('boom');
      },
      chordFrames: createChordFrameRouter({ now: () => 0, sink: () => null }),
      reportError: (message) => host.log.push(`error ${message}`),
    });
    failing(encode(ramp(4096)), 48000);
    expect(host.log).toEqual([`error ${HOST_FRAME_ERROR}`, `error ${HOST_FRAME_ERROR}`]);
  });
});
