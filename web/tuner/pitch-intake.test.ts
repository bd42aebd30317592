import { beforeEach, describe, expect, it } from 'vitest';
import { createPitchIntake, type PitchIntake } from './pitch-intake';
import { tone } from '../audio/test-signals';

const RATE = 48000;
const silence = new Float32Array(4096);

describe('tunerReceiveSamples', () => {
  let clock: number;
  let running: boolean;
  let events: (number | 'idle')[];
  let intake: PitchIntake;

  beforeEach(() => {
    clock = 10_000;
    running = true;
    events = [];
    intake = createPitchIntake({
      now: () => clock,
      isRunning: () => running,
      publishPitch: (hz) => events.push(Math.round(hz)),
      publishIdle: () => events.push('idle'),
    });
  });

  function feed(...frames: (number | null)[]): void {
    for (const hz of frames) {
      intake.tunerReceiveSamples(hz === null ? silence : tone(hz, RATE, 4096), RATE);
      clock += 125;
    }
  }

  it('shows one reading, the higher of two, then the median of three', () => {
    feed(110, 220, 165);
    expect(events).toEqual([110, 220, 165]);
  });

  it('keeps a single outlying frame off the display once three readings are held', () => {
    feed(110, 110, 110, 440, 110);
    expect(events).toEqual([110, 110, 110, 110, 110]);
  });

  it('keeps the last reading through a gap of up to 850 ms', () => {
    feed(110, 110);
    clock = 10_125 + 850;
    feed(null, 220);
    // No idle notice, and the held readings still outvote the new one.
    expect(events).toEqual([110, 110, 110]);
  });

  it('sends the idle notice and empties the median list after 850 ms without a pitch', () => {
    feed(110, 110);
    clock += 851 - 125;
    feed(null, 220);
    expect(events).toEqual([110, 110, 'idle', 220]);
  });

  it('ignores frames while the microphone is not running', () => {
    running = false;
    feed(110, null);
    expect(events).toEqual([]);
  });

  it('starts afresh after a reset', () => {
    feed(440, 440);
    intake.reset();
    feed(110);
    expect(events).toEqual([440, 440, 110]);
  });
});
