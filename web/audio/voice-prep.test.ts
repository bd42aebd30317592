import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { master24PickingSequence } from '../practice/master-model';
import { master24Play, masterPlayerEnv } from '../practice/master-player';
import { arr32GuitarNotes, arr32Play, arr32SetPlayerView, arr32State } from '../songwriting/arranger-player';
import { arr32CleanSection } from '../songwriting/arranger-model';
import { arr32Load, arr32Project } from '../songwriting/arranger-state';
import { tab26EmptyStep } from '../theory/tab-model';
import { tab26Play, tab26Playing, tab26SetPlayerView } from '../tablab/tab-player';
import { tab26PassPlan } from '../tablab/tab-player-plan';
import { loadShippedConfig } from '../theory/config-fixture';
import { fakeStorage } from '../theory/storage-fixture';
import { stop } from './players';
import { guitarSampleNote } from './guitar';
import { rhythmNoise } from './noise';
import { clearVoiceCache } from './pluck-cache';
import { RecordingContext } from './recording-context';
import { cleanRhythmSettings } from './rhythm-settings';
import type { Timers } from './scheduler';
import { playTimeline } from './timeline';
import { playArrangement, setTransportEnv, transport, transportHooks } from './transport';
import { plannedStrokes, prepareVoices, PREPARE_FIRST } from './voice-prep';

loadShippedConfig();

/** Seconds of audio clock that one note's synthesis takes: slow, as on a busy machine. */
const SYNTHESIS = 0.06;
/** Seconds of audio clock that a player's display takes as its playback starts. */
const DISPLAY = 0.15;
/** A quarter of a second: the jump of a fresh context's clock as its device starts. */
const DEVICE_START = 0.25;

/** A context whose clock the test moves and whose synthesis (the making of a buffer) takes time. */
class SlowContext extends RecordingContext {
  state = 'running';
  starts: { at: number; now: number; buffer: AudioBuffer | null }[] = [];
  addEventListener = () => undefined;
  synthesized = 0;
  /** A fresh context's clock stands at 0 until its device starts (the first timer), then jumps. */
  standing: boolean;
  /** The clock when it started to run: no sound may be set before it. */
  ranFrom: number;
  constructor(clock: number) {
    super(22050, clock);
    this.standing = clock === 0;
    this.ranFrom = clock;
    const makeBuffer = this.createBuffer;
    this.createBuffer = (channels, length, rate) => {
      this.synthesized++;
      this.elapse(SYNTHESIS);
      return makeBuffer(channels, length, rate);
    };
    const makeSource = this.createBufferSource;
    this.createBufferSource = () => {
      const source = makeSource();
      source.start = (at = 0) => void this.starts.push({ at, now: this.currentTime, buffer: source.buffer as AudioBuffer | null });
      return source;
    };
  }
  close() {
    this.state = 'closed';
    return Promise.resolve();
  }
  /** Work on the main thread: the running clock moves on meanwhile. */
  elapse(seconds: number) {
    if (!this.standing) this.currentTime += seconds;
  }
  /** The timers' pass: a standing clock starts with its jump. */
  tick() {
    if (this.standing) this.currentTime = this.ranFrom = DEVICE_START;
    else this.currentTime += 0.035;
    this.standing = false;
  }
}

/** Intervals the test fires: each pass moves the clock (see `tick`) and runs every live one once. */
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
        ctx.tick();
        for (const fn of [...live.values()]) fn();
      }
    },
  };
}

let startDisplay: (() => void) | null = null;
transportHooks.started.add(() => startDisplay?.());

beforeEach(() => clearVoiceCache());
afterEach(() => {
  startDisplay = null;
  vi.unstubAllGlobals();
  stop();
  setTransportEnv(null);
});

describe('notes ready before their time', () => {
  it('makes the first seconds at once and the rest later, each pitch once, on its own timer', () => {
    const ctx = new SlowContext(3);
    const { timers, run } = fakeTimers(ctx);
    const notes = [50, 52, 50, 55, 57, 59].map((midi, i) => ({ time: i, midi }));
    const loop = prepareVoices(ctx as unknown as BaseAudioContext, notes, timers);
    expect(ctx.synthesized).toBe(2);
    run(() => ctx.synthesized === 5);
    expect(ctx.synthesized).toBe(5);
    loop.cancel();
    expect(notes.filter((n) => n.time < PREPARE_FIRST)).toHaveLength(2);
  });

  /** Each player started on `ctx`: `planned` gives the times its notes must start at, `done` its end. */
  /** Eight half-beat notes climbing over the strings. */
  const riff = () => [40, 45, 50, 55, 59, 64, 67, 72].map((midi, i) => {
    const step = tab26EmptyStep(0.5);
    step.notes[i % 6] = midi - [64, 59, 55, 50, 45, 40][i % 6];
    return step;
  });
  type Started = SlowContext['starts'];
  const players: Record<string, (ctx: SlowContext, timers: Timers) => { planned(): number[]; done(): boolean; sounds?(): Started }> = {
    transport(ctx, timers) {
      startDisplay = () => ctx.elapse(DISPLAY);
      const settings = cleanRhythmSettings({ bpm: 150, bass: false, drums: false });
      setTransportEnv({ context: () => ctx as unknown as BaseAudioContext, settings: () => settings, timers });
      const queue = [0, 7, 9, 5, 2, 4].map((root, i) => ({ chord: { root, quality: i % 3 ? 'min' : 'maj' }, beats: 2 }));
      expect(playArrangement(queue, 'progression')).toBe(true);
      const t = transport!;
      return {
        planned: () => plannedStrokes(t.events, (event) => t.started + event.beat * t.beatSec).map((n) => n.time),
        done: () => transport === null,
      };
    },
    'picking model'(ctx, timers) {
      const sequence = master24PickingSequence([3, 2, 0, 0, 0, 3], ['P', 'i', 'm', 'a'], false, 0);
      const done: boolean[] = [];
      const env = { ...masterPlayerEnv, hasAudio: () => true, newContext: () => ctx, timers, prepare: (c: never, n: never) => prepareVoices(c, n, timers) };
      expect(master24Play(sequence, 140, { status: () => undefined, mark: () => undefined, stopped: (d) => done.push(d) }, env)).toBe(true);
      return {
        planned: () => {
          const first = Math.min(...ctx.starts.map((s) => s.at));
          return Array.from({ length: 2 * sequence.length }, (_, i) => first + (i * 60) / 140 / 2);
        },
        done: () => done.length > 0,
      };
    },
    'tab player, two passes'(ctx, timers) {
      const steps = riff();
      const plan = tab26PassPlan(steps, 0, steps.length - 1, 150, 88, null);
      tab26SetPlayerView({
        status: () => undefined, mark: () => undefined, passDone: () => undefined, stopped: () => undefined,
        started: () => ctx.elapse(DISPLAY),
      });
      let passes = 0;
      tab26Play({ practice: false, looping: true, accelerate: false, target: 150, tempo: 150, pass: () => (passes++ < 2 ? { steps, plan, backing: [] } : null) }, { // a third pass is refused: the player stops
        hasAudio: () => true, newContext: () => ctx as unknown as AudioContext, timers, prepare: (c, n) => prepareVoices(c, n, timers),
      });
      return {
        // Each pass keeps its grid from its first note.
        planned: () => {
          const starts = ctx.starts.map((s) => s.at).sort((a, b) => a - b);
          return [starts[0], starts[plan.notes.length]].flatMap((first) => plan.notes.map((note) => first + note.time - plan.notes[0].time));
        },
        done: () => !tab26Playing(),
      };
    },
    'arranger, its lead and strums'(ctx, timers) {
      vi.stubGlobal('localStorage', fakeStorage({}));
      // The accompaniment settings' fields are absent: their defaults apply.
      vi.stubGlobal('document', { getElementById: () => null });
      vi.stubGlobal('AudioContext', function made() {
        return ctx;
      });
      vi.stubGlobal('setInterval', timers.setInterval);
      vi.stubGlobal('clearInterval', timers.clearInterval);
      arr32Load();
      arr32Project.bpm = 150;
      const chords = [{ root: 9, quality: 'min', beats: 4 }, { root: 5, quality: 'maj', beats: 4 }];
      arr32Project.sections = [arr32CleanSection({ type: 'couplet', chords, tracks: { solo: true }, solo: { name: 'Riff', steps: riff() } })];
      arr32SetPlayerView({ status: () => undefined, playing: () => undefined, exporting: () => undefined, progress: () => undefined, section: () => undefined });
      arr32Play();
      const { events, beatSec } = arr32State;
      expect(events.some((event) => event.kind === 'solo')).toBe(true);
      return {
        // The drums' noise is no guitar note.
        planned: () => arr32GuitarNotes(events, beatSec).map((note) => arr32State.start + note.time),
        done: () => !arr32State.playing,
        sounds: () => ctx.starts.filter((start) => start.buffer !== rhythmNoise(ctx as unknown as BaseAudioContext)),
      };
    },
    'a timeline of single notes, two passes'(ctx, timers) {
      const cues = [40, 45, 50, 55, 59, 64, 67, 72].map((midi, i) => ({ midi, time: i * 0.2 }));
      const preparing = prepareVoices(ctx as unknown as BaseAudioContext, cues, timers);
      let passes = 1;
      let ended = false;
      playTimeline({
        clock: ctx, cues, length: 1.6, timers, preparing,
        sound: (cue, when) => guitarSampleNote(ctx as unknown as BaseAudioContext, cue.midi, when, 0.1),
        again: () => passes++ < 2,
        ended: () => (ended = true),
      });
      return {
        planned: () => {
          const first = Math.min(...ctx.starts.map((s) => s.at));
          return [0, 1.6].flatMap((pass) => cues.map((cue) => first + pass + cue.time));
        },
        done: () => ended,
      };
    },
  };

  it.each(Object.keys(players).flatMap((player) => [
    { player, clock: 'a running clock' },
    // A fresh context reads `running` while its clock stands at 0, then jumps as its device starts.
    { player, clock: 'a fresh context whose clock starts late and jumps' },
  ]))('$player on a fresh cache and $clock: every note at its planned time, none in the past, with a slow synthesis and display', ({ player, clock }) => {
    const ctx = new SlowContext(clock === 'a running clock' ? 3 : 0);
    const { timers, run } = fakeTimers(ctx);
    const { planned, done, sounds = () => ctx.starts } = players[player](ctx, timers);
    run(done);
    expect(done()).toBe(true);
    expect(ctx.synthesized).toBeGreaterThan(3);
    for (const { at, now } of ctx.starts) expect(at).toBeGreaterThanOrEqual(Math.max(now, ctx.ranFrom));
    const starts = sounds().map((s) => s.at).sort((a, b) => a - b);
    const times = planned();
    expect(starts).toHaveLength(times.length);
    [...times].sort((a, b) => a - b).forEach((time, i) => expect(starts[i]).toBeCloseTo(time, 9));
  });
});
