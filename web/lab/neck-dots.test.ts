import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { dotInfo, dotText, labNeckDots, scaleNotes } from './neck-dots';

beforeAll(loadShippedConfig);

describe('labNeckDots', () => {
  it('marks the scale notes of each string, the tonic among them', () => {
    const dots = labNeckDots(9, 'pminor', 0);
    const highE = dots.filter((d) => d.string === 5).map((d) => d.fret);
    expect(highE).toEqual([0, 3, 5, 8, 10, 12, 15]);
    expect(dots.filter((d) => d.tonic).map((d) => [d.string, d.fret])).toEqual([[0, 5], [1, 0], [1, 12], [2, 7], [3, 2], [3, 14], [4, 10], [5, 5]]);
  });

  it('hides only the frets below the capo', () => {
    const frets = labNeckDots(0, 'major', 5).map((d) => d.fret);
    expect(Math.min(...frets)).toBe(5);
    expect(Math.max(...frets)).toBe(15);
  });

  it('says the note, the string as guitarists number it, the fret and the degree', () => {
    const [open] = labNeckDots(0, 'major', 0).filter((d) => d.string === 5);
    expect(dotInfo(open)).toBe('Mi 4 · corde 1 · case 0 · degré 3 de la gamme.');
    expect([dotText(open, 'notes'), dotText(open, 'degrees')]).toEqual(['E', '3']);
    const sharp = labNeckDots(6, 'major', 0).find((d) => d.tonic);
    expect(sharp && dotText(sharp, 'notes')).toBe('F#');
  });
});

it('plays the scale from the octave of MIDI 60 and ends on the upper tonic', () => {
  expect(scaleNotes(2, 'pmajor').map(([midi, at, length]) => [midi, +at.toFixed(2), length])).toEqual([
    [62, 0, 0.3], [64, 0.36, 0.3], [66, 0.72, 0.3], [69, 1.08, 0.3], [71, 1.44, 0.3], [74, 1.8, 0.6],
  ]);
});
