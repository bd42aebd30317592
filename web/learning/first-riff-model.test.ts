import { describe, expect, it } from 'vitest';
import { nextRiffNote, riffFrequency, riffNoteLabel } from './first-riff-model';

describe('first riff', () => {
  it.each([[-1, 0], [0, 1], [6, 0]])('after note %i comes note %i', (current, next) => {
    expect(nextRiffNote(current)).toBe(next);
  });

  it('tunes the A string frets and names each note', () => {
    expect(riffFrequency(12)).toBeCloseTo(220);
    expect(riffFrequency(7)).toBeCloseTo(164.81, 2);
    expect(riffNoteLabel(6)).toEqual('Note 7 sur 7 : Si (B2), corde de La, case 2');
  });
});
