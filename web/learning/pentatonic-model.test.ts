import { describe, expect, it } from 'vitest';
import {
  k486Advance, k486Clean, k486Defaults, k486Hear, k486NewRun, k486Next, k486Notes, k486Order, k486Practised, k486Touch,
  type K486Record,
} from './pentatonic-model';

const midis = (pos: number) => k486Notes(pos).map((n) => n.midi);
// La mineur pentatonique: A C D E G.
const PENTA = new Set([9, 0, 2, 4, 7]);

describe('positions', () => {
  it.each([
    [0, [45, 48, 50, 52, 55, 57, 60, 62, 64, 67, 69, 72]],
    [1, [48, 50, 52, 55, 57, 59 + 1, 62, 64, 67, 69, 72, 74]],
    [2, [50, 52, 55, 57, 60, 62, 64, 67, 69, 72, 74, 76]],
    [3, [52, 55, 57, 60, 62, 64, 67, 69, 72, 74, 76, 79]],
    [4, [55, 57, 60, 62, 64, 67, 69, 72, 74, 76, 79, 81]],
  ])('position %i sounds %j, all in the scale, rising', (pos, expected) => {
    expect(midis(pos)).toEqual(expected);
    expect(midis(pos).every((m) => PENTA.has(m % 12))).toBe(true);
  });

  it('runs from the low Mi string (index 5) to the high Mi (index 0), lower fret first', () => {
    const notes = k486Notes(0);
    expect(notes[0]).toEqual({ string: 5, fret: 5, midi: 45 });
    expect(notes[1]).toEqual({ string: 5, fret: 8, midi: 48 });
    expect(notes[11]).toEqual({ string: 0, fret: 8, midi: 72 });
    expect(notes.map((n) => n.string)).toEqual([5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0]);
  });

  it.each([
    ['up', 12, 45, 72],
    ['down', 12, 72, 45],
    ['both', 23, 45, 45],
  ] as const)('%s plays %i notes from %i to %i', (direction, length, first, last) => {
    const order = k486Order(0, direction);
    expect(order).toHaveLength(length);
    expect([order[0].midi, order.at(-1)!.midi]).toEqual([first, last]);
  });

  it('turns once at the top of up and back', () => {
    expect(k486Order(0, 'both').slice(10, 13).map((n) => n.midi)).toEqual([69, 72, 69]);
  });
});

describe('stored record', () => {
  it.each([
    ['a bpm off the list', { bpm: 65 }, { bpm: 60 }],
    ['four passes counts', { completed: [1, 2, 3, 4] }, { completed: [0, 0, 0, 0, 0] }],
    ['hostile pass counts', { completed: [1, -2, 1000, 'x', 2.5] }, { completed: [1, 0, 999, 0, 0] }],
    ['a position out of range', { pos: 5 }, { pos: 0 }],
    ['a fractional position', { pos: 1.5 }, { pos: 0 }],
    ['unknown choices', { direction: 'sideways', input: 'foot', help: 1 }, { direction: 'up', input: 'touch', help: 'show' }],
    ['huge attempts', { attempts: 1e12 }, { attempts: 99999 }],
    ['negative attempts', { attempts: -1 }, { attempts: 0 }],
    ['valid values', { pos: 4, direction: 'both', bpm: 160, input: 'mic', help: 'hide' }, { pos: 4, direction: 'both', bpm: 160, input: 'mic', help: 'hide' }],
  ])('%s', (_, raw, expected) => {
    expect(k486Clean(raw)).toMatchObject(expected);
  });

  it.each([null, 'text', 42, [1, 2], JSON.parse('{"__proto__":{"pos":3}}')])('%j loads as the defaults, with no stray keys', (raw) => {
    const clean = k486Clean({ ...(raw as object), extra: true });
    expect(clean).toEqual(k486Defaults());
    expect(k486Clean(raw)).toEqual(k486Defaults());
  });
});

const record = (over: Partial<K486Record> = {}): K486Record => ({ ...k486Defaults(), ...over });

describe('touch answers', () => {
  it('refuses the same A3 on another string: string and fret must match', () => {
    const run = k486NewRun();
    run.step = 5;
    expect(k486Next(record(), run)).toEqual({ string: 3, fret: 7, midi: 57 });
    expect(k486Touch(record(), run, { string: 2, fret: 2 })).toEqual({ kind: 'wrong' });
    expect(k486Touch(record(), run, { string: 3, fret: 7 })).toEqual({ kind: 'right' });
    expect(k486Touch(record({ input: 'mic' }), run, { string: 3, fret: 7 })).toEqual({ kind: 'needsMic' });
  });

  it('counts a finished pass for its position, twice gives two', () => {
    let rec = record({ pos: 1 });
    const run = k486NewRun();
    let finished = 0;
    for (let i = 0; i < 24; i++) {
      const out = k486Advance(rec, run);
      rec = out.record;
      if (out.finished) finished++;
    }
    expect(finished).toBe(2);
    expect(rec.completed).toEqual([0, 2, 0, 0, 0]);
    expect(rec.attempts).toBe(2);
    expect(k486Practised(rec)).toBe(1);
    expect(run.step).toBe(0);
  });
});

describe('microphone answers', () => {
  const A2 = 110;
  it('three readings within 35 cents confirm; a fourth within 600 ms is ignored', () => {
    const run = k486NewRun();
    const rec = record();
    expect(k486Hear(rec, run, A2, 0)).toEqual({ kind: 'confirming', count: 1 });
    expect(k486Hear(rec, run, A2 * 2 ** (30 / 1200), 130)).toEqual({ kind: 'confirming', count: 2 });
    expect(k486Hear(rec, run, A2, 260)).toEqual({ kind: 'confirmed' });
    expect(k486Hear(rec, run, A2, 400)).toEqual({ kind: 'ignored' });
    expect(k486Hear(rec, run, A2, 859)).toEqual({ kind: 'ignored' });
    expect(k486Hear(rec, run, A2, 860)).toEqual({ kind: 'confirming', count: 1 });
  });

  it('ignores readings closer than 130 ms and resets on a wrong one, octave included', () => {
    const run = k486NewRun();
    const rec = record();
    k486Hear(rec, run, A2, 0);
    expect(k486Hear(rec, run, A2, 100)).toEqual({ kind: 'ignored' });
    expect(k486Hear(rec, run, A2, 130)).toEqual({ kind: 'confirming', count: 2 });
    const octave = k486Hear(rec, run, 2 * A2, 300);
    expect(octave.kind).toBe('off');
    expect(run.count).toBe(0);
    expect(k486Hear(rec, run, A2, 450)).toEqual({ kind: 'confirming', count: 1 });
  });

  it('judges against the next note of the chosen order', () => {
    const run = k486NewRun();
    expect(k486Hear(record({ direction: 'down' }), run, 523.25, 0)).toEqual({ kind: 'confirming', count: 1 });
  });
});
