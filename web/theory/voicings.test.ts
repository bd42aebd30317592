import { beforeEach, describe, expect, it } from 'vitest';
import { setCapo } from './capo';
import { chordNotes, qualityOrder } from './chords';
import { loadShippedConfig } from './config-fixture';
import { shapeFingers } from './diagram';
import { shapeSoundNotes, shapeText, validShape, voicingOptions } from './voicings';

loadShippedConfig();
const x = null;

describe('voicingOptions', () => {
  beforeEach(() => setCapo(0));

  it.each<[number, number, string, [string, string][]]>([
    [0, 0, 'maj', [['x-3-2-0-1-0', 'Ouverte'], ['x-3-5-5-5-3', 'Forme de La · barré'], ['8-10-10-9-8-8', 'Forme de Mi · barré']]],
    [0, 11, 'maj', [['x-2-4-4-4-x', 'B majeur · sans barré'], ['x-2-4-4-4-2', 'Forme de La · barré'], ['7-9-9-8-7-7', 'Forme de Mi · barré']]],
    // The E-form of Mi mineur is the open shape again: the first label offered wins.
    [0, 4, 'min', [['0-2-2-0-0-0', 'Ouverte'], ['x-7-9-9-8-7', 'Forme de La · barré']]],
    [0, 2, 'sus2', [['x-x-0-2-3-0', 'Ouverte · Ré sus2'], ['x-5-7-7-5-5', 'Forme de La · barré'], ['10-12-14-14-10-10', 'Forme de Mi · barré']]],
    [0, 4, '7', [['0-2-0-1-0-0', 'Forme de Mi ouverte'], ['x-7-9-7-9-7', 'Forme de La · barré']]],
    // With a capo the chord keeps its sounding root; only the shape moves.
    [2, 11, 'maj', [['x-0-2-2-2-0', 'Ouverte'], ['5-7-7-6-5-5', 'Forme de Mi · barré']]],
    [5, 0, 'maj', [['3-2-0-0-0-3', 'Ouverte'], ['3-5-5-4-3-3', 'Forme de Mi · barré'], ['x-10-12-12-12-10', 'Forme de La · barré']]],
    // A barre is never called open: Fa, and Do with the capo on 7.
    [0, 5, 'maj', [['1-3-3-2-1-1', 'Forme de Mi · barré'], ['x-8-10-10-10-8', 'Forme de La · barré']]],
    [7, 0, 'maj', [['1-3-3-2-1-1', 'Forme de Mi · barré'], ['x-8-10-10-10-8', 'Forme de La · barré']]],
    // Only positions a hand holds: Do aug keeps its E-form with a second finger across two strings.
    [0, 0, 'aug', [['x-3-6-5-5-4', 'Forme de La · barré'], ['8-11-10-9-9-8', 'Forme de Mi · barré']]],
    // Past the 22nd fret nothing is offered; another position remains.
    [12, 3, 'maj', [['x-6-8-8-8-6', 'Forme de La · barré']]],
  ])('capo %i, root %i %s', (capo, root, quality, expected) => {
    setCapo(capo);
    expect(voicingOptions({ root, quality }).map((p) => [shapeText(p.shape), p.label])).toEqual(expected);
  });

  it('describes a position by its fret range', () => {
    const [open, barre] = voicingOptions({ root: 0, quality: 'maj' });
    expect([open.lowest, open.highest, open.span, open.open]).toEqual([1, 3, 2, true]);
    expect([barre.lowest, barre.highest, barre.span, barre.open]).toEqual([3, 5, 2, false]);
  });

  it('gives nothing for a rest-like or unknown chord', () => {
    expect(voicingOptions({ root: 0, quality: 'nope' })).toEqual([]);
    expect(voicingOptions({ root: 0, quality: '__proto__' })).toEqual([]);
  });

  it('hands out the same frozen list on every call', () => {
    const first = voicingOptions({ root: 7, quality: 'maj' });
    expect(voicingOptions({ root: 7, quality: 'maj' })).toBe(first);
    expect(() => (first[0].shape as (number | null)[]).push(1)).toThrow();
  });
});

describe('validShape', () => {
  beforeEach(() => setCapo(0));
  it.each<[string, (number | null)[], boolean]>([
    ['six nulls', [x, x, x, x, x, x], false],
    ['five entries', [x, 3, 2, 0, 1], false],
    ['an extra ninth on a triad', [x, 3, 2, 0, 3, 0], false],
    ['a missing fifth on a seventh', [x, 3, 2, 3, 1, x], false],
    ['doubled tones', [x, 3, 2, 0, 1, 0], true],
    ['a negative fret', [x, 3, 2, 0, 1, -12], false],
  ])('Do majeur with %s', (_, shape, valid) => expect(validShape({ root: 0, quality: 'maj' }, shape)).toBe(valid));

  it('hears a shape above the capo', () => {
    setCapo(5);
    expect(shapeSoundNotes([3, 2, 0, 0, 0, 3])).toEqual([0, 4, 7]);
  });
});

/** Chords left without any position a hand can play at that capo: their forms run past the last fret. */
const NO_POSITION = new Set(['1:m9:10', '1:m9:11', '2:m9:11', '1:m9:12', '2:m9:12', '3:m9:12']);

/** What a hand needs from the fingers drawn on a shape; the first broken rule, or null. */
function handFault(shape: readonly (number | null)[]): string | null {
  const info = shapeFingers(shape);
  if (!info) return 'no fingering';
  const fretOf = new Map<number, number>();
  for (let string = 0; string < 6; string++) {
    const fret = shape[string];
    const finger = info.fingers[string];
    if (fret === null || fret === 0) {
      if (finger !== null) return `finger on string ${string} that is not fretted`;
      continue;
    }
    if (finger === null || finger < 1 || finger > 4) return `string ${string} without a finger`;
    if ((fretOf.get(finger) ?? fret) !== fret) return `finger ${finger} on two frets`;
    fretOf.set(finger, fret);
  }
  const byFinger = [...fretOf].sort(([a], [b]) => a - b).map(([, fret]) => fret);
  if (byFinger.some((fret, i) => i > 0 && fret < byFinger[i - 1])) return 'fingers not rising with the frets';
  const { barre } = info;
  if (barre) {
    const under = shape.slice(barre.first, barre.last + 1);
    if (under.some((fret) => fret === null || fret < barre.fret)) return 'barre over a muted or lower string';
    if (fretOf.get(1) !== barre.fret || shape[barre.first] !== barre.fret || shape[barre.last] !== barre.fret) return 'barre off its fret';
  }
  return null;
}

/** Every way a chord's positions break the rules at the current capo. */
function positionFaults(root: number, quality: string, capo: number): string[] {
  const chord = { root, quality };
  const where = `${root}:${quality}:${capo}`;
  const positions = voicingOptions(chord);
  const faults: string[] = [];
  const [fewest, most] = NO_POSITION.has(where) ? [0, 0] : [1, 4];
  if (positions.length < fewest || positions.length > most) faults.push(`${where}: ${positions.length} positions`);
  if (new Set(positions.map((p) => shapeText(p.shape))).size !== positions.length) faults.push(`${where}: a shape twice`);
  for (const { shape, label } of positions) {
    const at = `${where} ${shapeText(shape)}`;
    if (shapeSoundNotes(shape).join() !== chordNotes(chord).join()) faults.push(`${at}: other notes`);
    if (!shape.every((f) => f === null || (Number.isInteger(f) && f >= 0 && f + capo <= 22))) faults.push(`${at}: off the neck`);
    const fault = handFault(shape);
    if (fault) faults.push(`${at}: ${fault}`);
    if (/ouverte/i.test(label) !== shape.includes(0)) faults.push(`${at}: labelled ${label}`);
  }
  return faults;
}

describe('every chord at every capo', () => {
  it.each(Array.from({ length: 13 }, (_, capo) => capo))(
    'capo %i: 1 to 4 distinct positions that sound the chord, stay on a 22-fret neck and fit one hand',
    (capo) => {
      setCapo(capo);
      const faults = Array.from({ length: 12 }, (_, root) => qualityOrder().flatMap((q) => positionFaults(root, q, capo))).flat();
      expect(faults).toEqual([]);
    },
  );
});
