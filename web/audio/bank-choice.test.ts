import { describe, expect, it } from 'vitest';
import { chooseBankFiles, nearestNote, preferredLayer, realChooseCompact, realTargets } from './bank-choice';

describe('files kept in a bank', () => {
  it('keeps 85 of 200 files, every layer-2 file first, then layers 1 and 3 by pitch', () => {
    const files = Array.from({ length: 200 }, (_, i) => ({ midi: 35 + (i % 50), vel: [3, 1, 2, 2][Math.floor(i / 50)] }));
    const kept = chooseBankFiles(files);
    expect(kept).toHaveLength(85);
    // 100 layer-2 files but only 50 distinct pitches: the duplicates are skipped.
    expect(kept.slice(0, 50).every((f) => f.vel === 2)).toBe(true);
    expect(kept.slice(0, 50).map((f) => f.midi)).toEqual(Array.from({ length: 50 }, (_, i) => 35 + i));
    // Then layers 3 and 1 together by pitch, each pitch in file order.
    expect(kept.slice(50).map((f) => [f.midi, f.vel])).toEqual(Array.from({ length: 35 }, (_, i) => [35 + (i >> 1), i % 2 ? 1 : 3]));
    expect(new Set(kept.map((f) => `${f.midi}:${f.vel}`)).size).toBe(85);
  });
});

describe('compact choice from a catalogue', () => {
  const catalogue = (files: string[]) => ({ samples: files.map((file) => ({ file })) });

  it('takes the nearest layer-2 note of each target within 2 semitones, once each, as .ogg', () => {
    const files = [
      'nylon_Vel2Finger_E2.wav', 'nylon_Vel1Finger_G2.wav', 'nylon_Vel2Finger_Fs2.wav', 'nylon_Vel2Finger_A2.wav',
      'nylon_Vel3Finger_B2.wav', 'nylon_Vel2Finger_C4.wav', 'nylon_Vel2Finger_Cs4.wav', 'nylon_Vel2Finger_G5.WAV',
    ];
    expect(realChooseCompact(catalogue(files)).map((e) => [e.name, e.midi, e.vel])).toEqual([
      ['nylon_Vel2Finger_E2.ogg', 40, 2], // 40
      ['nylon_Vel2Finger_Fs2.ogg', 42, 2], // 43: the nearest, F#2, one semitone away
      ['nylon_Vel2Finger_A2.ogg', 45, 2], // 45 (47 also picks A2, already chosen)
      ['nylon_Vel2Finger_C4.ogg', 60, 2], // 59 (60 picks C4 again)
      ['nylon_Vel2Finger_Cs4.ogg', 61, 2], // 62
      ['nylon_Vel2Finger_G5.ogg', 79, 2],
    ]);
  });

  it.each([
    ['no layer-2 entry', catalogue(['x_Vel1_E2.wav', 'x_Vel3_A2.wav'])],
    ['no pitch in the names', catalogue(['guitar.wav'])],
    ['not a catalogue', null],
    ['hostile entries', { samples: [null, 3, { file: 42 }, { file: { toString: 1 } }] }],
  ])('%s yields no entries', (_, value) => {
    expect(realChooseCompact(value)).toEqual([]);
  });

  it('never takes more than the 20 targets', () => {
    const all = Array.from({ length: 60 }, (_, i) => `n_Vel2_${['C', 'Cs', 'D', 'Ds', 'E', 'F', 'Fs', 'G', 'Gs', 'A', 'As', 'B'][i % 12]}${2 + Math.floor(i / 12)}.wav`);
    expect(realChooseCompact(catalogue(all)).map((e) => e.midi)).toEqual([...realTargets]);
  });
});

describe('recorded note for a request', () => {
  const nylon = [{ midi: 40, vel: 2 }, { midi: 45, vel: 2 }];

  it.each([
    [50, 45], // D3 → A2, 5 semitones
    [41, 40],
    [43, 45], // equal distance 3 and 2: the nearer wins
    [52, 45],
    [53, undefined], // 8 semitones from A2
    [60, undefined],
  ])('a bank of E2 and A2 answers %s with %s', (midi, expected) => {
    expect(nearestNote(nylon, midi, 2)?.midi).toBe(expected);
  });

  it.each([
    ['soft', 1], ['natural', 2], ['bright', 3], ['odd', 2],
  ])('the %s attack prefers layer %s among notes of equal pitch', (attack, layer) => {
    const bank = [{ midi: 52, vel: 2 }, { midi: 52, vel: 1 }, { midi: 52, vel: 3 }];
    expect(nearestNote(bank, 52, preferredLayer(attack))?.vel).toBe(layer);
  });

  it('lets pitch outweigh a layer mismatch, and keeps the first on a tie', () => {
    expect(nearestNote([{ midi: 51, vel: 1 }, { midi: 52, vel: 3 }], 52, 1)).toEqual({ midi: 52, vel: 3 });
    expect(nearestNote([{ midi: 50, vel: 2 }, { midi: 54, vel: 2 }], 52, 2)).toEqual({ midi: 50, vel: 2 });
    expect(nearestNote([], 52, 2)).toBeUndefined();
  });
});
