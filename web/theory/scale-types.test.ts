import { describe, expect, it } from 'vitest';
import { labScaleType, scaleNeckNotes, scaleRun, scaleType } from './scale-types';

describe('reference scales', () => {
  it('reads an unknown type as major', () => {
    expect(scaleType('nope').value).toBe('major');
    expect(scaleType('blues').steps).toEqual([0, 3, 5, 6, 7, 10]);
    expect([labScaleType('locrian'), labScaleType('dorian')]).toEqual(['major', 'dorian']);
  });

  it('numbers the strings as guitarists do: the top row is the high Mi, corde 1', () => {
    const notes = scaleNeckNotes(4, scaleType('pminor'), 0);
    const top = notes.filter((n) => n.row === 0);
    const bottom = notes.filter((n) => n.row === 5);
    expect(top.every((n) => n.string === 1 && n.y === 57)).toBe(true);
    expect(bottom.every((n) => n.string === 6 && n.y === 57 + 27 * 5)).toBe(true);
    expect(top.map((n) => n.fret)).toEqual([0, 3, 5, 7, 10, 12]);
    expect(top[0]).toMatchObject({ midi: 64, x: 72, isRoot: true });
    expect(bottom[0]).toMatchObject({ midi: 40, isRoot: true });
    expect(top[1]).toMatchObject({ x: 83 + 2.5 * 65, isRoot: false });
  });

  it('leaves out the frets under the capo', () => {
    const frets = scaleNeckNotes(4, scaleType('pminor'), 3).filter((n) => n.row === 0).map((n) => n.fret);
    expect(frets).toEqual([3, 5, 7, 10, 12]);
  });

  it('plays up from middle Do and ends on the octave', () => {
    expect(scaleRun(9, scaleType('pminor'))).toEqual([69, 72, 74, 76, 79, 81]);
  });
});
