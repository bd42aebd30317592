import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { TAB26_PRESETS, tab26PresetRiff } from './tab-library-starters';
import { tab26EmptyStep, type Riff, type Tech } from '../theory/tab-model';
import { tab26ReadTextTab, tab26TextTab, tab26TextTabReport } from './text-tab';

const CURRENT = { name: 'Riff en cours', bpm: 90 };
const spaces = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');

function read(text: string) {
  const result = tab26ReadTextTab(text, CURRENT);
  if (!result.ok) throw new Error(result.reason);
  return result.reading;
}

/** The riff's notes as "step:string:fret:tech" (string 0 = low Mi). */
const cells = (riff: Riff) => riff.steps.flatMap((step, i) => step.notes.flatMap((fret, s) => (fret === null ? [] : [`${i}:${s}:${fret}${step.tech[s] === 'none' ? '' : step.tech[s]}`])));

const withCells = (length: number, marks: [step: number, string: number, fret: number, tech?: Tech][]): Riff => {
  const steps = Array.from({ length }, () => tab26EmptyStep());
  for (const [step, string, fret, tech] of marks) {
    steps[step].notes[string] = fret;
    steps[step].tech[string] = tech ?? 'none';
  }
  return { name: 'Techniques', bpm: 120, steps };
};

describe('text tablature', () => {
  it.each(Object.keys(TAB26_PRESETS).filter((key) => key !== 'blank'))('gives back the %s starter riff', (key) => {
    const riff = tab26PresetRiff(key);
    expect(read(tab26TextTab(riff))).toEqual({ riff, cut: 0, dead: 0 });
  });

  it('gives back techniques, two-digit frets, chords and silences at both ends', () => {
    const riff = withCells(20, [
      [1, 3, 5], [2, 3, 7, 'h'], [3, 3, 5, 'p'], [4, 3, 9, 's'], [5, 3, 7, 's'], [7, 2, 12, 'b'], [8, 4, 15, 'v'],
      [10, 0, 0], [10, 1, 2], [10, 2, 2], [10, 3, 1], [10, 4, 0], [10, 5, 0], [12, 5, 22],
    ]);
    const text = tab26TextTab(riff);
    expect(text.split('\n')[0]).toBe('Techniques · 120 BPM');
    expect(text).toContain('\nG|-----5---h7--p5--/9--\\7----------|');
    expect(cells(read(text).riff)).toEqual(cells(riff));
    expect(read(text).riff.steps).toHaveLength(20);
  });

  it('gives back any riff of half-beat steps, name and tempo included', () => {
    const cell = fc.option(fc.record({ fret: fc.integer({ min: 0, max: 24 }), tech: fc.constantFrom<Tech>('none', 'h', 'p', 's', 'b', 'v') }), { nil: null });
    const riff = fc.record({
      name: fc.string({ maxLength: 30 }).filter((name) => !/[\r\n]/.test(name) && name.trim() === name && name !== ''),
      bpm: fc.integer({ min: 40, max: 200 }),
      steps: fc.array(fc.array(cell, { minLength: 6, maxLength: 6 }), { minLength: 1, maxLength: 64 }),
    }).map(({ name, bpm, steps }): Riff => ({
      name, bpm,
      steps: steps.map((cells) => {
        const step = tab26EmptyStep();
        cells.forEach((c, string) => {
          step.notes[string] = c?.fret ?? null;
          step.tech[string] = c?.tech ?? 'none';
        });
        return step;
      }),
    })).filter((r) => r.steps.some((step) => step.notes.some((fret) => fret !== null)));
    fc.assert(fc.property(riff, (r) => {
      expect(read(tab26TextTab(r)).riff).toEqual(r);
    }));
  });

  it('gives back silences between notes spaced two steps apart', () => {
    const riff = withCells(12, [[0, 0, 0], [2, 0, 3], [4, 0, 5], [8, 1, 2]]);
    expect(cells(read(tab26TextTab(riff)).riff)).toEqual(cells(riff));
  });

  it('writes a bar line every four beats, high e on top', () => {
    const lines = tab26TextTab(tab26PresetRiff('rock')).split('\n');
    expect(lines.slice(1, 7).map((line) => line[0])).toEqual(['e', 'B', 'G', 'D', 'A', 'E']);
    expect(lines[6]).toBe('E|-0-3-5-3-----3-0-|0-3-5-----3-0---|');
  });

  it.each([
    ['names and bars, spaced by two', 'e|-----------|\nB|-----------|\nG|-----------|\nD|--------2--|\nA|-----2-----|\nE|--0--------|', ['0:0:0', '1:1:2', '2:2:2']],
    ['no names, no bars, long dashes', '————————\n————————\n————————\n————————\n——3—5———\n—0——————', ['0:0:0', '1:1:3', '2:1:5']],
    ['French names and colons', 'mi: --0--\nsi: --1--\nsol:--0--\nré: --2--\nla: --3--\nMi: -----', ['0:1:3', '0:2:2', '0:3:0', '0:4:1', '0:5:0']],
    ['trailing text and repeat marks', 'e|---------|  x4\nB|---------|\nG|---------|\nD|---------|  (riff A)\nA|--5h7p5--|\nE|---------| répéter', ['0:1:5', '1:1:7h', '2:1:5p']],
    ['bend, release and vibrato', 'e|--8b10r8---|\nB|----------5~-|\nG|-------------|\nD|-------------|\nA|-------------|\nE|-------------|', ['0:5:8b', '1:4:5v']],
    ['two systems one after the other', 'e|--0--|\nB|-----|\nG|-----|\nD|-----|\nA|-----|\nE|-----|\n\nparoles entre deux\ne|--3--|\nB|-----|\nG|-----|\nD|-----|\nA|-----|\nE|-----|', ['0:5:0', '1:5:3']],
  ])('reads a pasted tab: %s', (_, text, expected) => {
    expect(cells(read(text).riff)).toEqual(expected);
  });

  it('keeps the current name and tempo when the text names none, and counts dead notes', () => {
    const reading = read('e|--x--0--|\nB|--------|\nG|--------|\nD|--------|\nA|--------|\nE|--------|');
    expect([reading.riff.name, reading.riff.bpm, reading.dead]).toEqual(['Riff en cours', 90, 1]);
    expect(spaces(tab26TextTabReport(reading))).toContain('1 note étouffée (x) lue comme silence.');
  });

  it('cuts beyond 64 columns and says how many', () => {
    const line = (fret: string) => '|' + Array.from({ length: 70 }, () => `${fret}-`).join('') + '|';
    const reading = read(['e' + line('0'), 'B' + line('-'), 'G' + line('-'), 'D' + line('-'), 'A' + line('-'), 'E' + line('-')].join('\n'));
    expect([reading.riff.steps.length, reading.cut]).toEqual([64, 6]);
    expect(spaces(tab26TextTabReport(reading))).toContain('64 colonnes : 6 colonnes de la fin coupées.');
  });

  it.each([
    ['a letter inside a line', 'e|--0--|\nB|--q--|\nG|-----|\nD|-----|\nA|-----|\nE|-----|', 'ligne 2, colonne 5'],
    ['a fret beyond the neck', 'e|-----|\nB|-----|\nG|-----|\nD|--27-|\nA|-----|\nE|-----|', 'ligne 4, colonne 5 : case 27'],
    ['four lines only', 'G|--0--|\nD|--2--|\nA|--2--|\nE|--0--|', 'Ligne 1 : 4 lignes'],
    ['no tab at all', 'Am  G  F\nje chante', 'Aucune tablature'],
    ['six empty lines', 'e|-----|\nB|-----|\nG|-----|\nD|-----|\nA|-----|\nE|-----|', 'aucune note'],
    ['too long a text', 'e|' + '-'.repeat(20001), 'Texte trop long'],
  ])('refuses %s, naming where', (_, text, reason) => {
    const result = tab26ReadTextTab(text, CURRENT);
    expect(result.ok).toBe(false);
    if (!result.ok) expect(spaces(result.reason)).toContain(reason);
  });
});
