import { describe, expect, it } from 'vitest';
import { tab26NewEntry, tab26RiffCount } from './tab-library';
import { tab26PresetRiff } from './tab-library-starters';
import { tab26Blank, type LibraryEntry } from './tab-model';
import { tab27PrintBlocks } from './tab-print';
import { tab31AddPhrase, tab31InsertRefusal, tab31PhrasesClean, type Phrase } from './tab-phrases';

const now = new Date('2026-05-06T07:08:09Z');
const library = (n: number): LibraryEntry[] => Array.from({ length: n }, (_, i) => ({ id: String(i), saved: '', riff: tab26Blank() }));
const phrase = (steps: number): Phrase => ({ id: 'p', name: 'Lick', saved: '', steps: tab26PresetRiff('rock').steps.slice(0, steps) });

describe('library limits', () => {
  it.each([
    [0, '  Mon riff  ', 'Mon riff'],
    [39, '', 'Riff sans titre'],
    [39, 'x'.repeat(90), 'x'.repeat(80)],
  ])('with %i riffs, a title %j saves as %j', (count, title, name) => {
    const entry = tab26NewEntry(library(count), tab26Blank(), title, now);
    expect(entry).toMatchObject({ id: String(now.getTime()), saved: now.toISOString(), riff: { name } });
  });

  it('refuses a 41st riff, and the saved copy does not follow later edits', () => {
    expect(tab26NewEntry(library(40), tab26Blank(), 'Un de trop', now)).toBeNull();
    const riff = tab26Blank();
    const entry = tab26NewEntry([], riff, 'Copie', now);
    riff.steps[0].notes[0] = 5;
    expect(entry?.riff.steps[0].notes[0]).toBeNull();
  });

  it.each([[0, '0 riffs enregistrés'], [1, '1 riff enregistré'], [2, '2 riffs enregistrés']])('counts %i as %s', (n, text) => {
    expect(tab26RiffCount(n)).toBe(text);
  });

  it('refuses a 31st phrase and keeps the newest first', () => {
    const thirty = Array.from({ length: 30 }, () => phrase(4));
    expect(tab31AddPhrase(thirty, phrase(8))).toBeNull();
    expect(tab31AddPhrase(thirty.slice(1), phrase(8))?.[0].steps).toHaveLength(8);
  });

  it('cleans stored phrases: first 30, named, 4 to 64 steps, missing id as position', () => {
    const raw = [
      { name: 'Sans id', steps: phrase(4).steps },
      { name: '', steps: phrase(4).steps },
      { name: 'Trop court', steps: phrase(3).steps },
      { id: 'x', name: 'Daté', saved: 'hier', steps: phrase(8).steps },
      ...Array.from({ length: 30 }, () => ({ id: 'late', name: 'Tard', steps: phrase(4).steps })),
    ];
    const clean = tab31PhrasesClean(raw);
    expect(clean.slice(0, 2).map((p) => [p.id, p.name, p.saved])).toEqual([['0', 'Sans id', ''], ['x', 'Daté', '']]);
    expect(clean).toHaveLength(28);
  });

  it('names both sizes when a two-bar phrase meets a one-bar selection', () => {
    expect(tab31InsertRefusal(phrase(8), 1)).toBe(
      'Choisis 2 mesure(s) dans l’onglet Variantes pour insérer cette phrase (sélection actuelle : 1).');
    expect(tab31InsertRefusal(phrase(8), 2)).toBeNull();
  });
});

describe('starters and printed blocks', () => {
  it('builds the rock starter and falls back to the blank riff', () => {
    const rock = tab26PresetRiff('rock');
    expect([rock.name, rock.bpm, rock.steps.length]).toEqual(['Rock en Mi', 96, 16]);
    expect(rock.steps.map((s) => s.notes.findIndex((n) => n !== null) + ':' + s.notes.find((n) => n !== null)).slice(0, 5))
      .toEqual(['0:0', '0:3', '0:5', '0:3', '1:2']);
    expect(tab26PresetRiff('toString')).toEqual(tab26Blank());
  });

  it('prints 30 steps in blocks 1–12, 13–24 and 25–30, high string first', () => {
    const riff = tab26Blank();
    riff.steps = [...riff.steps, ...tab26Blank().steps].slice(0, 30);
    riff.steps[0].notes[5] = 3;
    riff.steps[0].beats = 1;
    const blocks = tab27PrintBlocks(riff);
    expect(blocks.map((b) => [b.first, b.last])).toEqual([[1, 12], [13, 24], [25, 30]]);
    expect(blocks[0].rows.map((r) => r.label).join('')).toBe('eBGDAE');
    expect(blocks[0].rows[0].cells[0].mark).toBe('3');
    expect(blocks[0].durations).toBe('Durées (temps) : 1 · ' + Array(11).fill('0,5').join(' · '));
  });
});
