import { describe, expect, it } from 'vitest';
import { heardNotes } from './heard-notes';
import { pluckedLine } from './test-signals';

// Low strings, a repeated note, a jump and a fast pair: the cases that split or fuse notes.
const LINE = [
  { time: 0.3, midi: 40 },
  { time: 0.6, midi: 43 },
  { time: 0.9, midi: 43 },
  { time: 1.2, midi: 55 },
  { time: 1.35, midi: 57 },
  { time: 1.7, midi: 76 },
  { time: 2.0, midi: 45 },
];

describe('heardNotes', () => {
  it.each([44100, 48000])('hears each plucked note of a line once, on time and to the semitone, at %i Hz', (rate) => {
    const heard = heardNotes(pluckedLine(LINE, rate, 2.6), rate);
    expect(heard.map((h) => h.midi)).toEqual(LINE.map((n) => n.midi));
    heard.forEach((h, i) => expect(Math.abs(h.time - LINE[i].time)).toBeLessThan(0.03));
  });

  it('hears nothing in hiss or silence', () => {
    expect(heardNotes(pluckedLine([], 44100, 1), 44100)).toEqual([]);
    expect(heardNotes(new Float32Array(44100), 44100)).toEqual([]);
  });
});
