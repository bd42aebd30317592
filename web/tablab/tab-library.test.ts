import { describe, expect, it } from 'vitest';
import { tab26LibraryOrder, tab26NewEntry, tab26RiffCount, tab26SavedLabel } from './tab-library';
import { tab26PresetRiff } from './tab-library-starters';
import { tab26Blank, type LibraryEntry } from '../theory/tab-model';

const now = new Date('2026-05-06T07:08:09Z');
const library = (n: number): LibraryEntry[] => Array.from({ length: n }, (_, i) => ({ id: String(i), saved: '', riff: tab26Blank() }));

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
});

describe('library list order and dates', () => {
  const entry = (id: string, saved: string): LibraryEntry => ({ id, saved, riff: tab26Blank() });

  it('shows the newest saved first, undated entries last in their stored order', () => {
    const stored = [
      entry('old', '2025-01-02T10:00:00.000Z'), entry('undated', ''), entry('new', '2026-03-04T10:00:00.000Z'),
      entry('bad', 'hier'), entry('same-a', '2025-06-01T00:00:00.000Z'), entry('same-b', '2025-06-01T00:00:00.000Z'),
    ];
    expect(tab26LibraryOrder(stored).map((e) => e.id)).toEqual(['new', 'same-a', 'same-b', 'old', 'undated', 'bad']);
    expect(stored[0].id).toBe('old');
  });

  it.each([
    [new Date(2026, 0, 5, 9, 7).toISOString(), '05/01/2026 09:07'],
    ['', 'date inconnue'],
    ['pas une date', 'date inconnue'],
  ])('labels the saved date %j as %j', (saved, label) => {
    expect(tab26SavedLabel(saved)).toBe(label);
  });
});

describe('starter riffs', () => {
  it('builds the rock starter and falls back to the blank riff', () => {
    const rock = tab26PresetRiff('rock');
    expect([rock.name, rock.bpm, rock.steps.length]).toEqual(['Rock en Mi', 96, 16]);
    expect(rock.steps.map((s) => s.notes.findIndex((n) => n !== null) + ':' + s.notes.find((n) => n !== null)).slice(0, 5))
      .toEqual(['0:0', '0:3', '0:5', '0:3', '1:2']);
    expect(tab26PresetRiff('toString')).toEqual(tab26Blank());
  });
});
