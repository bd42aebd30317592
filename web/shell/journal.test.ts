import { describe, expect, it } from 'vitest';
import { cleanRecord } from '../composer/stored-records';
import {
  DASH21_JOURNAL, dash21SafeJournal, emptyJournal, noteDateLabel, withGoal, withNote, withoutNote, type Journal,
} from './journal';

const note = (text: string, date = '2025-03-01T10:00:00.000Z') => ({ text, date });
const journalOf = (count: number): Journal => ({ goal: '', notes: Array.from({ length: count }, (_, i) => note(`n${i}`)) });

describe('dash21SafeJournal', () => {
  it.each([
    ['a list', [{ goal: 'x' }], emptyJournal()],
    ['null', null, emptyJournal()],
    ['a text', 'journal', emptyJournal()],
    ['notes that are not a list keep the goal', { goal: 'Lam–Fa', notes: 'x' }, { goal: 'Lam–Fa', notes: [] }],
    ['a goal that is not a text', { goal: 42, notes: [] }, { goal: '', notes: [] }],
    ['a long goal is cut, not trimmed', { goal: ` ${'g'.repeat(200)}` }, { goal: ` ${'g'.repeat(159)}`, notes: [] }],
    [
      'bad notes dropped, long ones cut, bad dates emptied',
      { notes: [note('  '), { text: 3 }, 'x', { text: 'a'.repeat(700), date: 5 }, { text: 'b', date: 'd'.repeat(40) }], extra: 1 },
      { goal: '', notes: [{ text: 'a'.repeat(600), date: '' }, { text: 'b', date: 'd'.repeat(32) }] },
    ],
  ])('%s', (_, raw, expected) => {
    expect(dash21SafeJournal(raw)).toEqual(expected);
  });

  it('keeps the newest 100 notes, counting before blank ones are dropped', () => {
    const notes = [...journalOf(120).notes, note(' ')];
    const clean = dash21SafeJournal({ notes });
    expect(clean.notes).toHaveLength(99);
    expect(clean.notes[0].text).toBe('n21');
    expect(clean.notes.at(-1)?.text).toBe('n119');
  });

  it('is the cleaner a restored backup goes through', () => {
    expect(cleanRecord(DASH21_JOURNAL, { goal: 'g', notes: {} }, 'object')).toEqual({ goal: 'g', notes: [] });
  });
});

describe('journal changes', () => {
  it('stores a 200-character goal trimmed and cut to 160', () => {
    expect(withGoal(emptyJournal(), `  ${'x'.repeat(200)}  `).goal).toBe('x'.repeat(160));
  });

  it('refuses a note of only spaces', () => {
    expect(withNote(journalOf(3), ' \n\t ', 'now')).toBeNull();
  });

  it('appends a trimmed note cut to 600; the 101st drops the oldest', () => {
    const next = withNote(journalOf(100), `  ${'z'.repeat(650)} `, '2025-04-01T08:00:00.000Z');
    expect(next?.notes).toHaveLength(100);
    expect(next?.notes[0].text).toBe('n1');
    expect(next?.notes.at(-1)).toEqual({ text: 'z'.repeat(600), date: '2025-04-01T08:00:00.000Z' });
  });

  it('removes only the note at the index, leaving the original untouched', () => {
    const journal = journalOf(3);
    expect(withoutNote(journal, 1).notes.map((n) => n.text)).toEqual(['n0', 'n2']);
    expect(journal.notes).toHaveLength(3);
  });
});

describe('noteDateLabel', () => {
  it.each(['', 'hier', '2025-13-45'])('reads %j as a personal note', (date) => {
    expect(noteDateLabel(date)).toBe('Note personnelle');
  });

  it('writes a parsed date in French with its time', () => {
    expect(noteDateLabel('2025-03-01T10:05:00')).toMatch(/^1 mars 2025 .*10:05$/);
  });
});
