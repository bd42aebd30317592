import { describe, expect, it } from 'vitest';
import {
  k485Clean, k485Expected, k485Hear, k485Mute, k485NewTask, k485Next, k485Touch, k485Win, positionMidi,
  K485_MIC_POOL, K485_SCALES, type K485Task,
} from './workshop-model';

describe('stored record', () => {
  it.each([
    [{ wins: -3, mode: 'x' }, { mode: 'find', wins: 0 }],
    [{ mode: 'scale', wins: 12, micWins: 2.5, findWins: 1e9, extra: 1 }, { mode: 'scale', wins: 12, micWins: 0, findWins: 99999 }],
    ['broken', { mode: 'find', wins: 0, scaleWins: 0 }],
  ])('%j cleans to %j', (raw, expected) => {
    const clean = k485Clean(raw);
    expect(clean).toMatchObject(expected);
    expect(Object.keys(clean).sort()).toEqual(['findWins', 'micWins', 'mode', 'scaleWins', 'wins']);
  });

  it('counts a win overall and in its mode', () => {
    expect(k485Win({ ...k485Clean({ wins: 4 }), mode: 'mic' })).toMatchObject({ wins: 5, micWins: 1, findWins: 0 });
  });
});

describe('pools and scales', () => {
  it('lists the open strings, then G2, C3 and A3', () => {
    expect(K485_MIC_POOL.map(positionMidi)).toEqual(K485_MIC_POOL.map((p) => p.midi));
    expect(K485_MIC_POOL.map((p) => p.midi)).toEqual([40, 45, 50, 55, 59, 64, 43, 48, 57]);
  });
  it.each([
    ['pminor', [45, 48, 50, 52, 55, 57]],
    ['major', [48, 50, 52, 53, 55, 57, 59, 60]],
    ['blues', [45, 48, 50, 51, 52, 55, 57]],
  ] as const)('%s sounds %j', (key, midis) => {
    expect(K485_SCALES[key].positions.map(positionMidi)).toEqual(midis);
  });
});

describe('answers by touch', () => {
  it('find: a C anywhere counts, five right answers win and the next task is A', () => {
    const task = k485NewTask('find');
    expect(k485Touch(task, { string: 1, fret: 1 })).toEqual({ kind: 'right', won: false }); // C4 on the B string
    const answers = [{ string: 3, fret: 0 }, { string: 0, fret: 0 }, { string: 5, fret: 1 }];
    for (const answer of answers) expect(k485Touch(task, answer)).toEqual({ kind: 'right', won: false });
    expect(k485Touch(task, { string: 4, fret: 4 })).toEqual({ kind: 'wrong' });
    expect(task.step).toBe(4);
    expect(k485Touch(task, { string: 2, fret: 0 })).toEqual({ kind: 'right', won: true });
    expect(task.step).toBe(0);
    expect(k485Expected(task)).toEqual({ kind: 'pc', pc: 9 });
  });

  it('scale: the exact position counts, not the same note elsewhere', () => {
    const task: K485Task = { ...k485NewTask('scale', 'blues'), step: 3 };
    expect(k485Expected(task)).toEqual({ kind: 'position', midi: 51, position: { string: 4, fret: 6 } });
    expect(k485Touch(task, { string: 3, fret: 1 })).toEqual({ kind: 'wrong' });
    expect(task.step).toBe(3);
    for (const p of K485_SCALES.blues.positions.slice(3, -1)) expect(k485Touch(task, p).kind).toBe('right');
    expect(k485Touch(task, { string: 3, fret: 7 })).toEqual({ kind: 'right', won: true });
    expect(task.step).toBe(0);
  });

  it('mic: touching never validates', () => {
    const task = k485NewTask('mic');
    expect(k485Touch(task, { string: 5, fret: 0 })).toEqual({ kind: 'needsMic' });
    expect(task.step).toBe(0);
  });

  it('new note moves through the pool, restarts a scale', () => {
    const mic = { ...k485NewTask('mic'), index: 8, count: 3 };
    k485Next(mic);
    expect([mic.index, mic.count]).toEqual([0, 0]);
    const scale = { ...k485NewTask('scale'), step: 4 };
    k485Next(scale);
    expect([scale.index, scale.step]).toEqual([0, 0]);
  });
});

describe('microphone readings', () => {
  /** Feeds readings 130 ms apart and returns the count after each. */
  function feed(task: K485Task, readings: readonly number[], start = 0): number[] {
    return readings.map((hz, i) => {
      k485Hear(task, hz, start + i * 130);
      return task.count;
    });
  }

  it.each([
    ['four readings of 82.4 Hz win the low Mi', [82.4, 82.4, 82.4, 82.4], [1, 2, 3, 0], 1],
    ['87 Hz between them resets the run', [82.4, 82.4, 87, 82.4, 82.4], [1, 2, 0, 1, 2], 0],
    ['one frame never validates', [82.4], [1], 0],
    ['34.5 cents sharp still agrees', [82.4069 * 2 ** (34.5 / 1200)], [1], 0],
  ])('%s', (_, readings, counts, index) => {
    const task = k485NewTask('mic');
    expect(feed(task, readings)).toEqual(counts);
    expect(task.index).toBe(index);
  });

  it('ignores a reading 100 ms after the counted one, and the model note’s mute', () => {
    const task = k485NewTask('mic');
    k485Hear(task, 82.4, 1000);
    expect(k485Hear(task, 82.4, 1100)).toEqual({ kind: 'ignored' });
    k485Mute(task, 1200);
    expect(k485Hear(task, 82.4, 2200)).toEqual({ kind: 'ignored' });
    expect(k485Hear(task, 82.4, 2300)).toMatchObject({ kind: 'heard', ok: true });
    expect(task.count).toBe(2);
  });

  it('A2 at 110 Hz validates the second target; other modes ignore pitches', () => {
    const task = { ...k485NewTask('mic'), index: 1 };
    expect(feed(task, [110, 110, 110, 110])).toEqual([1, 2, 3, 0]);
    expect(task.index).toBe(2);
    expect(k485Hear(k485NewTask('find'), 261.6, 0)).toEqual({ kind: 'ignored' });
  });
});
