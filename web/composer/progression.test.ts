import { beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { setMode, setSeventh, setTonic, tonic } from '../theory/key-state';
import { k482ChordName, k482French } from '../theory/names';
import type { TimedEntry } from '../theory/timed';
import {
  appendEntry, durationSummary, moveEntry, presetEntries, removeEntry, timelinePieces, transposeBy,
} from './progression';
import { MAX_PROG, prog, setProg } from './state';

loadShippedConfig();

const frenchNames = () => prog.map((entry) => k482ChordName(entry, 'fr'));

beforeEach(() => {
  setProg([]);
  setTonic(0);
  setMode('major');
  setSeventh(false);
});

describe('presets', () => {
  it('builds Jazz / ii – V – I with sevenths in Do majeur, each with the given length', () => {
    setSeventh(true);
    setProg(presetEntries(2, 2));
    expect(frenchNames()).toEqual(['Rém7', 'Sol7', 'Domaj7']);
    expect(prog.map((entry) => entry.beats)).toEqual([2, 2, 2]);
  });

  it('follows the key and the mode', () => {
    setTonic(9);
    setMode('harmonic');
    setProg(presetEntries(1, 4));
    expect(frenchNames()).toEqual(['Lam', 'Sol♯dim', 'Fa', 'Mi']);
  });
});

describe('transposing I – V – vi – IV', () => {
  it.each<[string, number, 1 | -1, number, string, string[]]>([
    ['Do up, into flats', 0, 1, 1, 'Ré♭', ['Ré♭', 'La♭', 'Si♭m', 'Sol♭']],
    ['Do down, into sharps', 0, -1, 11, 'Si', ['Si', 'Fa♯', 'Sol♯m', 'Mi']],
    ['Fa down, from flats to sharps', 5, -1, 4, 'Mi', ['Mi', 'Si', 'Do♯m', 'La']],
    ['Si up, from sharps to Do', 11, 1, 0, 'Do', ['Do', 'Sol', 'Lam', 'Fa']],
  ])('%s', (_, start, delta, newTonic, tonicName, names) => {
    setTonic(start);
    setProg([...presetEntries(0, 4), { rest: true, beats: 2 }]);
    transposeBy(delta);
    expect(tonic).toBe(newTonic);
    expect(k482French(tonic)).toBe(tonicName);
    expect(frenchNames()).toEqual([...names, 'Silence']);
    expect(prog.map((entry) => entry.beats)).toEqual([4, 4, 4, 4, 2]);
  });
});

describe('editing', () => {
  it('refuses the 25th entry and keeps only root, quality and length', () => {
    for (let i = 0; i < MAX_PROG; i++) expect(appendEntry({ root: i % 12, quality: 'maj', degree: 'I' }, 1)).toBe(true);
    expect(appendEntry({ rest: true }, 1)).toBe(false);
    expect(prog).toHaveLength(MAX_PROG);
    expect(prog[0]).toEqual({ root: 0, quality: 'maj', beats: 1 });
  });

  it('moves within the list only and removes by position', () => {
    setProg([0, 7, 9].map((root) => ({ root, quality: 'maj', beats: 4 })));
    moveEntry(0, -1);
    moveEntry(2, 1);
    expect(prog.map((e) => (e as { root: number }).root)).toEqual([0, 7, 9]);
    moveEntry(0, 1);
    removeEntry(2);
    expect(prog.map((e) => (e as { root: number }).root)).toEqual([7, 0]);
  });
});

describe('duration summary', () => {
  const chord = (beats: number): TimedEntry => ({ root: 0, quality: 'maj', beats });
  it.each<[string, TimedEntry[], string]>([
    ['empty', [], 'Ajoute un accord pour composer.'],
    ['Do 4, rest 2, Sol 2', [chord(4), { rest: true, beats: 2 }, chord(2)], 'Durée totale : 8 temps · 2 mesure(s) de 4/4.'],
    ['3 and ½', [chord(3), chord(0.5)], 'Durée totale : 3,5 temps · 0,88 mesure(s) de 4/4.'],
  ])('%s', (_, list, text) => {
    expect(durationSummary(list)).toEqual(text);
  });

  it('sizes the timeline by length', () => {
    const pieces = timelinePieces([chord(3), { rest: true, beats: 1 }]);
    expect(pieces.map((p) => [p.width, p.rest])).toEqual([[75, false], [25, true]]);
    expect(pieces[1].text).toBe('𝄽 Silence · 1 t');
  });
});
