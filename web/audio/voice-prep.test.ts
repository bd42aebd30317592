import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { master24PickingSequence } from '../practice/master-model';
import { master24Play, master24Stop, masterPlayerEnv } from '../practice/master-player';
import { loadShippedConfig } from '../theory/config-fixture';
import { stop } from './players';
import { guitarSampleNote } from './guitar';
import { clearVoiceCache } from './pluck-cache';
import { RecordingContext } from './recording-context';
import { cleanRhythmSettings } from './rhythm-settings';
import type { Timers } from './scheduler';
import { playTimeline } from './timeline';
import { playArrangement, setTransportEnv, transport } from './transport';
import { plannedStrokes, prepareVoices, PREPARE_FIRST } from './voice-prep';

loadShippedConfig();

/** Seconds of audio clock that one note's synthesis takes: slow, as on a busy machine. */
const SYNTHESIS = 0.06;

/** A context whose clock the test moves and whose synthesis (the making of a buffer) takes time. */
class SlowContext extends RecordingContext {
  state = 'running';
  starts: { at: number; now: number }[] = [];
  synthesized = 0;
  constructor() {
    super(22050, 3);
    const makeBuffer = this.createBuffer;
    this.createBuffer = (channels, length, rate) => {
      this.synthesized++;
      this.currentTime += SYNTHESIS;
      return makeBuffer(channels, length, rate);
    };
    const makeSource = this.createBufferSource;
    this.createBufferSource = () => {
      const source = makeSource();
      source.start = (at = 0) => void this.starts.push({ at, now: this.currentTime });
      return source;
    };
  }
  close() {
    this.state = 'closed';
    return Promise.resolve();
  }
}

/** Intervals the test fires: each pass moves the clock 35 ms and runs every live one once. */
function fakeTimers(ctx: SlowContext) {
  const live = new Map<number, () => void>();
  let next = 1;
  const timers: Timers = {
    setInterval: (fn) => (live.set(next, fn), next++),
    clearInterval: (id) => void live.delete(id as number),
  };
  return {
    timers,
    run(until: () => boolean) {
      for (let i = 0; i < 5000 && !until(); i++) {
        ctx.currentTime += 0.035;
        for (const fn of [...live.values()]) fn();
      }
    },
  };
}

beforeEach(() => clearVoiceCache());
afterEach(() => {
  stop();
  setTransportEnv(null);
});

describe('notes ready before their time', () => {
  it('makes the first seconds at once and the rest later, each pitch once, on its own timer', () => {
    const ctx = new SlowContext();
    const { timers, run } = fakeTimers(ctx);
    const notes = [50, 52, 50, 55, 57, 59].map((midi, i) => ({ time: i, midi }));
    const loop = prepareVoices(ctx as unknown as BaseAudioContext, notes, timers);
    expect(ctx.synthesized).toBe(2);
    run(() => ctx.synthesized === 5);
    expect(ctx.synthesized).toBe(5);
    loop.cancel();
    expect(notes.filter((n) => n.time < PREPARE_FIRST)).toHaveLength(2);
  });

  it.each([
    ['transport on a fresh cache', 'transport'],
    ['picking model on a fresh cache', 'master'],
    ['a timeline of single notes, two passes, on a fresh cache', 'timeline'],
  ])('%s: every note starts at its planned time, none in the past, with a slow synthesis', (_, player) => {
    const ctx = new SlowContext();
    const { timers, run } = fakeTimers(ctx);
    let planned: number[];
    if (player === 'transport') {
      const settings = cleanRhythmSettings({ bpm: 150, bass: false, drums: false });
      setTransportEnv({ context: () => ctx as unknown as BaseAudioContext, settings: () => settings, timers });
      const queue = [0, 7, 9, 5, 2, 4].map((root, i) => ({ chord: { root, quality: i % 3 ? 'min' : 'maj' }, beats: 2 }));
      expect(playArrangement(queue, 'progression')).toBe(true);
      const t = transport!;
      planned = plannedStrokes(t.events, (event) => t.started + event.beat * t.beatSec).map((n) => n.time);
      run(() => transport === null);
    } else if (player === 'timeline') {
      const cues = [40, 45, 50, 55, 59, 64, 67, 72].map((midi, i) => ({ midi, time: i * 0.2 }));
      const preparing = prepareVoices(ctx as unknown as BaseAudioContext, cues, timers);
      const start = ctx.currentTime + 0.05;
      let passes = 1;
      let ended = false;
      playTimeline({
        clock: ctx, cues, start, length: 1.6, timers, preparing,
        sound: (cue, when) => guitarSampleNote(ctx as unknown as BaseAudioContext, cue.midi, when, 0.1),
        again: () => passes++ < 2,
        ended: () => (ended = true),
      });
      run(() => ended);
      planned = [0, 1.6].flatMap((pass) => cues.map((cue) => start + pass + cue.time));
    } else {
      const sequence = master24PickingSequence([3, 2, 0, 0, 0, 3], ['P', 'i', 'm', 'a'], false, 0);
      const done: boolean[] = [];
      const env = { ...masterPlayerEnv, hasAudio: () => true, newContext: () => ctx, timers, prepare: (c: never, n: never) => prepareVoices(c, n, timers) };
      expect(master24Play(sequence, 140, { status: () => undefined, mark: () => undefined, stopped: (d) => done.push(d) }, env)).toBe(true);
      run(() => done.length > 0);
      const first = Math.min(...ctx.starts.map((s) => s.at));
      planned = Array.from({ length: 2 * sequence.length }, (_, i) => first + (i * 60) / 140 / 2);
      master24Stop();
    }
    expect(ctx.synthesized).toBeGreaterThan(3);
    for (const { at, now } of ctx.starts) expect(at).toBeGreaterThanOrEqual(now);
    const starts = ctx.starts.map((s) => s.at).sort((a, b) => a - b);
    expect(starts).toHaveLength(planned.length);
    [...planned].sort((a, b) => a - b).forEach((time, i) => expect(starts[i]).toBeCloseTo(time, 9));
  });
});
