// The practice journal: a goal and dated notes, cleaned field by field whenever it is read or restored.
import { registerCleaner } from '../core/storage';
import { isRecord } from '../core/coerce';

export const DASH21_JOURNAL = 'vonka21.journal';
export const GOAL_MAX = 160;
export const NOTES_MAX = 100;
export const NOTE_TEXT_MAX = 600;
const DATE_MAX = 32;

export interface JournalNote {
  text: string;
  /** ISO 8601 time of writing; may be empty. */
  date: string;
}

export interface Journal {
  goal: string;
  /** Oldest first. */
  notes: JournalNote[];
}

export const emptyJournal = (): Journal => ({ goal: '', notes: [] });

function cleanNote(raw: unknown): JournalNote | null {
  if (!isRecord(raw) || typeof raw.text !== 'string' || !raw.text.trim()) return null;
  return {
    text: raw.text.slice(0, NOTE_TEXT_MAX),
    date: typeof raw.date === 'string' ? raw.date.slice(0, DATE_MAX) : '',
  };
}

/** Anything that is not a journal object reads as an empty journal; a log keeps its newest notes. */
export function dash21SafeJournal(raw: unknown): Journal {
  if (!isRecord(raw)) return emptyJournal();
  const notes = Array.isArray(raw.notes) ? raw.notes.slice(-NOTES_MAX) : [];
  return {
    goal: typeof raw.goal === 'string' ? raw.goal.slice(0, GOAL_MAX) : '',
    notes: notes.map(cleanNote).filter((note): note is JournalNote => note !== null),
  };
}

registerCleaner(DASH21_JOURNAL, dash21SafeJournal);

export function withGoal(journal: Journal, text: string): Journal {
  return { ...journal, goal: text.trim().slice(0, GOAL_MAX) };
}

/** The journal with the note appended (the oldest dropped past the limit), or null for a blank text. */
export function withNote(journal: Journal, text: string, date: string): Journal | null {
  const clean = text.trim();
  if (!clean) return null;
  const notes = [...journal.notes, { text: clean.slice(0, NOTE_TEXT_MAX), date }];
  return { ...journal, notes: notes.slice(-NOTES_MAX) };
}

export function withoutNote(journal: Journal, index: number): Journal {
  return { ...journal, notes: journal.notes.filter((_, i) => i !== index) };
}

/** A note's date and time in French, or "Note personnelle" when it does not parse. */
export function noteDateLabel(date: string): string {
  const time = Date.parse(date);
  if (Number.isNaN(time)) return 'Note personnelle';
  return new Date(time).toLocaleString('fr-FR', { dateStyle: 'long', timeStyle: 'short' });
}
