import { describe, expect, it } from 'vitest';
import {
  tab26Blank, tab26Clean, tab26LibraryClean, tab26RecordClean, tab26StatsClean, TAB26_CLEAN_MAX, tab26StepClean, tab27CellMark, tab27PriorFret,
  tab27ValidTech, type Cell, type Tech, type TabStep,
} from './tab-model';

const step = (notes: Cell[], tech: Tech[] = []): TabStep => tab26StepClean({ notes, tech });
/** One string's frets, step by step (other strings silent); the string is index 2. */
const line = (...frets: Cell[]): TabStep[] => frets.map((fret) => step([null, null, fret, null, null, null]));

describe('riff cleaning', () => {
  it.each([
    ['not an object', [1, 2], { name: 'Mon premier riff', bpm: 88, steps: 16 }],
    ['missing name and bpm', { steps: [{}] }, { name: 'Riff sans titre', bpm: 88, steps: 1 }],
    ['bpm above range', { bpm: 250 }, { name: 'Riff sans titre', bpm: 88, steps: 16 }],
    ['fractional bpm', { bpm: 96.5, name: 7 }, { name: 'Riff sans titre', bpm: 88, steps: 16 }],
    ['empty steps', { name: 'X', bpm: 40, steps: [] }, { name: 'X', bpm: 40, steps: 16 }],
    ['80 steps', { name: 'y'.repeat(90), bpm: 200, steps: Array(80).fill({}) }, { name: 'y'.repeat(80), bpm: 200, steps: 64 }],
  ])('%s', (_, raw, want) => {
    const riff = tab26Clean(raw);
    expect({ name: riff.name, bpm: riff.bpm, steps: riff.steps.length }).toEqual(want);
  });

  it('cleans each step field by field, keeping field order and dropping strangers', () => {
    const cleaned = tab26StepClean({
      extra: 1, gate: 2, feel: -1, vib: 'true', dyn: Number.NaN, beats: 3,
      notes: [25, -1, 3.5, '4', 24, 0, 7], tech: ['h', 'p', 'b', 'z', 'x', 'v'],
    });
    expect(cleaned).toEqual({
      notes: [null, null, null, null, 24, 0], beats: 0.5, tech: ['none', 'none', 'none', 'none', 'none', 'v'],
      dyn: 0.87, vib: false, feel: -0.045, gate: 1,
    });
    expect(Object.keys(cleaned)).toEqual(['notes', 'beats', 'tech', 'dyn', 'vib', 'feel', 'gate']);
    // Loading keeps a sounding cell's code even where the ordering rule would refuse it.
    expect(tab26StepClean({ notes: [5], tech: ['h'], vib: true, beats: 4 })).toMatchObject({ tech: ['h', 'none', 'none', 'none', 'none', 'none'], vib: true, beats: 4 });
  });

  it('gives a blank riff of 16 half-beat steps', () => {
    const blank = tab26Blank();
    expect(blank.steps.every((s) => s.beats === 0.5 && s.notes.every((n) => n === null))).toBe(true);
    expect(blank.steps[0]).not.toBe(blank.steps[1]);
  });

  it('cleans the library and the statistics', () => {
    const raw = [...Array(39).fill({ id: 'a', saved: '2026', riff: { name: 'r' } }), 5, { id: 'x'.repeat(61) }];
    const library = tab26LibraryClean(raw);
    expect(library).toHaveLength(39);
    expect(library[0]).toMatchObject({ id: 'a', saved: '2026', riff: { name: 'r', bpm: 88 } });
    expect(tab26LibraryClean({})).toEqual([]);
    expect(tab26StatsClean({ loops: 1.5, best: 300, sessions: -2 })).toEqual({ loops: 0, best: 200, sessions: 0, clean: {} });
    expect(tab26StatsClean({ clean: { Riff: 95, Lent: 30, Vite: 250, Faux: '90', ['x'.repeat(81)]: 90 } }).clean).toEqual({ Riff: 95, Vite: 200 });
    expect(tab26StatsClean({ clean: [90] }).clean).toEqual({});
  });

  it('keeps the best clean tempo per riff, the most recent riffs last', () => {
    let stats = tab26StatsClean(null);
    stats = tab26RecordClean(stats, 'Riff', 80);
    stats = tab26RecordClean(stats, 'Autre', 70);
    stats = tab26RecordClean(stats, 'Riff', 75);
    expect(stats.clean).toEqual({ Autre: 70, Riff: 80 });
    expect(Object.keys(stats.clean)).toEqual(['Autre', 'Riff']);
    for (let i = 0; i < TAB26_CLEAN_MAX; i++) stats = tab26RecordClean(stats, `r${i}`, 60);
    expect(Object.keys(stats.clean)).toHaveLength(TAB26_CLEAN_MAX);
    expect(stats.clean.Riff).toBeUndefined();
  });
});

describe('technique rule', () => {
  it.each([
    ['hammer-on to a higher fret', line(7, null, 5), 'h', false],
    ['hammer-on after a lower fret', line(3, 5), 'h', true],
    ['hammer-on across silences', line(3, null, null, 5), 'h', true],
    ['hammer-on with only silences before', line(null, null, 5), 'h', false],
    ['pull-off to a lower fret', line(7, 5), 'p', true],
    ['pull-off upwards', line(3, 5), 'p', false],
    ['slide to the same fret', line(5, 5), 's', false],
    ['slide to another fret', line(9, 5), 's', true],
    ['bend on an open string', line(0), 'b', false],
    ['bend on a fret', line(3), 'b', true],
    ['vibrato on an open string', line(0), 'v', true],
    ['technique on a silence', line(3, null), 'v', false],
    ['normal attack on a silence', line(3, null), 'none', true],
  ] as [string, TabStep[], Tech, boolean][])('%s', (_, steps, tech, allowed) => {
    const last = steps.length - 1;
    expect(tab27ValidTech(steps, last, 2, tech, steps[last].notes[2])).toBe(allowed);
  });

  it('finds the prior fret on the same string only', () => {
    const steps = [step([4, null, 9]), step([null, null, null]), step([6])];
    expect(tab27PriorFret(steps, 2, 0)).toBe(4);
    expect(tab27PriorFret(steps, 2, 2)).toBe(9);
    expect(tab27PriorFret(steps, 0, 0)).toBeNull();
  });

  it('marks cells with their technique before the fret', () => {
    const marked = step([7, 5, 8, 12, 3, null], ['h', 's', 'b', 'v', 'none', 'p']);
    expect([0, 1, 2, 3, 4, 5].map((s) => tab27CellMark(marked, s))).toEqual(['h7', '/5', 'b8', '~12', '3', '—']);
  });
});
