import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { setNotation, type Notation } from './notation';
import { tunerHz, tunerMidi, tunerName, tunerOctave, tunerShort } from './pitch-names';

loadShippedConfig();

describe('pitch conversions', () => {
  it.each([
    [69, 440, 440],
    [57, 440, 220],
    [40, 440, 82.4069],
    [69, 432, 432],
    [81, 446, 892],
  ])('MIDI %d at A4 = %d Hz is %d Hz, and back', (midi, a4, hz) => {
    expect(tunerHz(midi, a4)).toBeCloseTo(hz, 3);
    expect(tunerMidi(tunerHz(midi, a4), a4)).toBeCloseTo(midi, 10);
  });

  it('defaults the reference to 440 Hz', () => {
    expect(tunerMidi(440)).toBe(69);
    expect(tunerHz(81)).toBeCloseTo(880, 10);
  });

  it.each([
    [60, 4],
    [40, 2],
    [59.6, 4],
    [59.4, 3],
    [11, -1],
    [-1, -2],
  ])('MIDI %d is in octave %d', (midi, octave) => {
    expect(tunerOctave(midi)).toBe(octave);
  });
});

describe('tuner note names', () => {
  it.each<[Notation, number, number, number, string]>([
    ['both', 0, 64.4, 4, 'Mi (E)'],
    ['fr', 0, 65.6, 6, 'Fa♯'],
    ['en', 0, 65.6, 6, 'F#'],
    ['fr', 5, 70, 10, 'Si♭'],
    ['en', 0, -1, 11, 'B'],
  ])('in %s notation, key %d: MIDI %d (pc %d) reads %s', (notation, tonic, midi, _, name) => {
    setTonic(tonic);
    setMode('major');
    setNotation(notation);
    expect(tunerName(midi)).toBe(name);
    expect(tunerShort(midi)).toBe(name);
  });
});
