import { describe, expect, it } from 'vitest';
import {
  cleanScaleRecord, k23FingeringText, k23ScaleFingering, k23ScaleSteps, k23StepPitch,
} from './scale-trainer';

describe('scale run steps', () => {
  it.each([
    ['major', [0, 2, 4, 5, 7, 9, 11], [0, 2, 4, 5, 7, 9, 11, 12, 11, 9, 7, 5, 4, 2, 0]],
    ['minor pentatonic', [0, 3, 5, 7, 10], [0, 3, 5, 7, 10, 12, 10, 7, 5, 3, 0]],
    ['unknown scale reads as major', undefined, [0, 2, 4, 5, 7, 9, 11, 12, 11, 9, 7, 5, 4, 2, 0]],
  ])('%s', (_, intervals, steps) => {
    expect(k23ScaleSteps(intervals)).toEqual(steps);
  });

  it('runs the minor pentatonic in La from A4 up to A5 and back', () => {
    const pitches = k23ScaleSteps([0, 3, 5, 7, 10]).map((i) => k23StepPitch(9, i));
    expect(pitches).toEqual([69, 72, 74, 76, 79, 81, 79, 76, 74, 72, 69]);
  });
});

describe('fingering suggestion', () => {
  it.each([
    // pitch, capo, string index (0 = low Mi), fret
    [60, 0, 4, 1], // Do4: B string fret 1 (1.25) beats G string fret 5 (5)
    [69, 0, 5, 5], // A4: high Mi fret 5 (5.5) beats B string fret 10 (10 + 4 + 0.25)
    [40, 0, 0, 0],
    [45, 0, 1, 0], // open La beats the low string's fret 5
    [45, 5, 0, 5], // with capo 5 the open La is gone
  ])('pitch %i with capo %i', (pitch, capo, string, fret) => {
    expect(k23ScaleFingering(pitch, capo)).toEqual({ string, fret });
  });

  it('never suggests a fret below the capo', () => {
    for (let pitch = 45; pitch <= 84; pitch++) {
      const place = k23ScaleFingering(pitch, 5);
      if (place) expect(place.fret).toBeGreaterThanOrEqual(5);
    }
  });

  it.each([
    [64, 0, 'Suggestion : corde 1 · case 0. D’autres positions restent possibles.'],
    [69, 5, 'Suggestion : corde 1 · case 5 (soit 0 après le capo). D’autres positions restent possibles.'],
    [39, 0, 'Note hors des 15 cases visibles : essaie une autre octave ou ajuste le capo.'],
    [80, 0, 'Note hors des 15 cases visibles : essaie une autre octave ou ajuste le capo.'],
  ])('text for pitch %i with capo %i', (pitch, capo, text) => {
    expect(k23FingeringText(pitch, capo)).toEqual(text);
  });
});

describe('scale record cleaning', () => {
  it.each([
    [{ runs: 3, notes: 45, last: 'A · mineure' }, { runs: 3, notes: 45, last: 'A · mineure' }],
    [{ runs: -1, notes: 1.5, last: 7 }, { runs: 0, notes: 0, last: '' }],
    [{ runs: 100001, notes: 1000000, last: 'x'.repeat(120) }, { runs: 0, notes: 1000000, last: 'x'.repeat(90) }],
    ['bad', { runs: 0, notes: 0, last: '' }],
  ])('%j', (raw, clean) => {
    expect(cleanScaleRecord(raw)).toEqual(clean);
  });
});
