import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import {
  arr32BarsText, arr32Clean, arr32Demo, arr32DurationText, arr32FileName, arr32SectionBars, arr32SoloStartBars,
  arr32TotalBars, type Arr32Section,
} from './arranger-model';

beforeAll(loadShippedConfig);

const note = { notes: [null, null, null, 5, null, null], beats: 1 };
const section = (fields: Record<string, unknown>): Arr32Section => arr32Clean({ sections: [fields] }).sections[0];
const chords = (...beats: number[]) => beats.map((b) => ({ root: 0, quality: 'maj', beats: b }));

describe('arr32Clean', () => {
  it.each([['null', null], ['an array', [1]], ['text', 'x'], ['a number', 3]])('reads %s as an empty project with the defaults', (_, raw) => {
    expect(arr32Clean(raw)).toEqual({ title: 'Ma nouvelle chanson', bpm: 100, lead: 85, back: 65, sections: [] });
  });

  it('clamps and rounds every number, and a number that is not finite takes its default', () => {
    const clean = arr32Clean({ bpm: 250, lead: 5, back: '70.4', sections: [{ energy: 10, repeats: 0, soloStart: 20 }, { repeats: 2.6, energy: 'x', soloStart: null }] });
    expect([clean.bpm, clean.lead, clean.back]).toEqual([200, 10, 70]);
    expect(clean.sections.map((s) => [s.energy, s.repeats, s.soloStart])).toEqual([[40, 1, 15], [90, 3, 0]]);
    expect(arr32Clean({ bpm: Infinity }).bpm).toBe(100);
  });

  it('reads the first 24 sections, skipping entries that are not objects', () => {
    const clean = arr32Clean({ sections: [null, 'x', [], ...Array.from({ length: 30 }, () => ({}))] });
    expect(clean.sections).toHaveLength(21);
  });

  it('keeps the first 24 chord entries that are valid, lengths outside the table becoming 4', () => {
    const raw = [{ root: 9, quality: 'min', beats: 5 }, { root: 12, quality: 'maj' }, { rest: true, beats: 0.5 }, 'Am', ...chords(...Array(30).fill(2))];
    const got = section({ chords: raw }).chords;
    expect(got.slice(0, 2)).toEqual([{ root: 9, quality: 'min', beats: 4 }, { rest: true, beats: 0.5 }]);
    expect(got).toHaveLength(22);
  });

  it('cleans type, name, title and tracks field by field', () => {
    expect(section({ type: 'chorus' })).toMatchObject({ type: 'couplet', name: 'Couplet' });
    expect(section({ type: 'pont', name: 'N'.repeat(80) }).name).toHaveLength(65);
    expect(section({ type: 'outro', name: 7 }).name).toBe('Outro');
    expect(section({ tracks: { guitar: false, bass: 0, drums: null, solo: 'yes' } }).tracks).toEqual({ guitar: false, bass: true, drums: true, solo: false });
    expect(section({ tracks: { solo: true } }).tracks.solo).toBe(true);
    expect(arr32Clean({ title: 'T'.repeat(100) }).title).toHaveLength(90);
    expect(arr32Clean({ title: '' }).title).toBe('');
  });

  it.each([
    ['no steps', { name: 'a', steps: [] }, false],
    ['steps without a note', { name: 'a', steps: [{ notes: [] }, {}] }, false],
    ['not an object', 'riff', false],
    ['one note', { name: 'Riff', steps: [{}, note] }, true],
  ])('keeps a solo only with a note: %s', (_, solo, kept) => {
    expect(section({ solo }).solo !== null).toBe(kept);
  });

  it('cleans a solo through the riff rules, at most 64 steps, name cut to 80', () => {
    const solo = section({ solo: { name: 'S'.repeat(90), steps: [{ notes: [30, 3], beats: 3, tech: ['b', 'zz'] }, ...Array(70).fill(note)] } }).solo!;
    expect(solo.name).toHaveLength(80);
    expect(solo.steps).toHaveLength(64);
    expect(solo.steps[0]).toMatchObject({ notes: [null, 3, null, null, null, null], beats: 0.5, tech: ['none', 'none', 'none', 'none', 'none', 'none'] });
  });

  it('gives back what it is given once clean', () => {
    const once = arr32Clean({ ...arr32Demo(), sections: [...arr32Demo().sections, { solo: { name: 'x', steps: [note] }, tracks: { solo: true } }] });
    expect(arr32Clean(JSON.parse(JSON.stringify(once)))).toEqual(once);
  });
});

describe('lengths and texts', () => {
  it('the demo lasts 3 sections, 10 bars, 24 seconds at 100 BPM', () => {
    const demo = arr32Demo();
    expect(demo.sections.map((s) => s.type)).toEqual(['intro', 'couplet', 'refrain']);
    expect(arr32TotalBars(demo)).toBe(10);
    expect(arr32DurationText(arr32TotalBars(demo), demo.bpm)).toBe('0 min 24 s');
  });

  it.each([
    [[3, 3], 2, 3, '3'],
    [[4, 2], 1, 1.5, '1,5'],
    [[0.5], 1, 0.125, '0,13'],
  ])('chords %j repeated %i times last %s bars, shown %s', (beats, repeats, bars, shown) => {
    const s = section({ chords: chords(...beats), repeats });
    expect(arr32SectionBars(s)).toBe(bars);
    expect(arr32BarsText(bars)).toBe(shown);
  });

  it.each([[[], 1], [[2], 1], [[4, 1], 2], [Array(24).fill(16), 16]])('a pass of %j beats offers %i start bars', (beats, count) => {
    expect(arr32SoloStartBars(section({ chords: chords(...beats) }))).toBe(count);
  });

  it('writes minutes and two-digit seconds', () => {
    expect(arr32DurationText(128, 60)).toBe('8 min 32 s');
    expect(arr32DurationText(1, 200)).toBe('0 min 01 s');
  });

  it.each([
    ['Ma belle chanson', 'Vonka_3_6_Ma_belle_chanson.wav'],
    ['Été  à Noël!', 'Vonka_3_6_Ete_a_Noel.wav'],
    ['', 'Vonka_3_6_Ma_chanson.wav'],
    ['???', 'Vonka_3_6_Vonka_Arrangement.wav'],
    ['a'.repeat(70), `Vonka_3_6_${'a'.repeat(55)}.wav`],
    ['../x/<y>', 'Vonka_3_6_xy.wav'],
  ])('names the file of %j %s', (title, name) => {
    expect(arr32FileName(title)).toBe(name);
  });
});
