import { describe, expect, it } from 'vitest';
import { realNoteNameToMidi, realParseMidiFromName, realVelocityFromName } from './note-names';

describe('note names', () => {
  it.each([
    ['C4', 60], ['E2', 40], [' F#3 ', 54], ['Bb4', 70], ['Cs5', 73], ['Eb3', 51], ['EB3', 51], ['eb3', 51],
    ['Es3', 53], ['BB3', 58], ['C-1', 0], ['a4', 69],
    ['H3', undefined], ['C10', undefined], ['C#', undefined], ['Cx4', undefined], ['C4 major', undefined], ['', undefined],
  ])('%j → %s', (text, midi) => {
    expect(realNoteNameToMidi(text)).toBe(midi);
  });
});

describe('pitch and layer from a file name', () => {
  it.each([
    ['nylon_Vel2Pick_E2.wav', 40, 2],
    ['Steel_Vel03Finger_Fs3_2.ogg', 54, 3],
    ['x_vel1_bb2.FLAC', 46, 1],
    ['GuitarNote_A3.ogg', 57, 2],
    ['A3.wav', 57, 2],
    ['guitar-Eb3-soft.mp3', 51, 2],
    ['take Es3.wav', 53, 2],
    ['note-064.wav', 64, 2],
    ['MIDI_52.ogg', 52, 2],
    ['key 100.wav', 100, 2],
    ['midi7.wav', undefined, 2],
    ['note-0645.wav', undefined, 2],
    ['Guitar.wav', undefined, 2],
    // A note glued to other letters is not a note name.
    ['Strumb3.wav', undefined, 2],
  ])('%s → MIDI %s, layer %s', (name, midi, vel) => {
    expect(realParseMidiFromName(name)).toBe(midi);
    expect(realVelocityFromName(name)).toBe(vel);
  });
});
