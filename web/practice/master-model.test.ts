import { describe, expect, it } from 'vitest';
import { master24DexNotes, master24DexStart, master24PickingSequence, masterPattern, type MasterPatternKey } from './master-model';

const G = [3, 2, 0, 0, 0, 3];
const C = [null, 3, 2, 0, 1, 0];
const NO_G = [null, 0, 2, null, 2, 0];

const strings = (shape: (number | null)[], key: MasterPatternKey) =>
  master24PickingSequence(shape, masterPattern(key).fingers, key === 'alternating', 0).map((n) => `${n.finger}${n.string}`);

describe('picking sequence', () => {
  it.each([
    ['alternating on G: the bass alternates low E and D', G, 'alternating', 'P0 i3 P2 m4 P0 i3 P2 a5'],
    ['alternating on C: the bass stays on A', C, 'alternating', 'P1 i3 P1 m4 P1 i3 P1 a5'],
    ['classic on G', G, 'classic', 'P0 i3 m4 a5 m4 i3 P0 i3'],
    ['a muted G string sends i to the nearest string above', NO_G, 'slow', 'P1 i4 m4 a5'],
    ['only low strings sounding: fingers fall back to the bass', [0, 2, 2, null, null, null], 'slow', 'P0 i0 m0 a0'],
  ] as const)('%s', (_, shape, key, expected) => {
    expect(strings([...shape], key).join(' ')).toBe(expected);
  });

  it('sounds open string + fret + capo, and is empty without a shape', () => {
    expect(master24PickingSequence(G, ['P', 'a'], false, 3).map((n) => n.midi)).toEqual([40 + 3 + 3, 64 + 3 + 3]);
    expect(master24PickingSequence(null, ['P'], false, 0)).toEqual([]);
    expect(master24PickingSequence([null, null, null, null, null, null], ['P'], false, 0)).toEqual([]);
  });
});

describe('dexterity run', () => {
  it.each([
    ['', 0, 5], ['2', 3, 4], ['30', 0, 18], ['abc', 0, 5], ['7', 0, 7], ['0', 0, 1],
  ])('start "%s" with capo %i gives %i', (entered, capo, start) => {
    expect(master24DexStart(entered, capo)).toBe(start);
  });

  it('plays 24 notes string by string in the level order', () => {
    const notes = master24DexNotes('1324', 5);
    expect(notes).toHaveLength(24);
    expect(notes.slice(0, 5).map((n) => [n.string, n.fret, n.finger])).toEqual([[0, 5, 1], [0, 7, 3], [0, 6, 2], [0, 8, 4], [1, 5, 1]]);
    expect(notes[23]).toEqual({ string: 5, fret: 8, finger: 4, midi: 72 });
  });
});
