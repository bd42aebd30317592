// The Solo Workshop's phrase library: whole bars kept to be inserted into another solo.
import { tab26StepClean, type TabStep } from '../theory/tab-model';
import { isRecord } from '../core/coerce';

export const TAB31_PHRASES_KEY = 'vonka31.phrases.v1';
export const TAB31_PHRASES_MAX = 30;
export const TAB31_PHRASES_FULL = 'Bibliothèque limitée à 30 phrases : supprime une phrase ancienne.';
const NAME_MAX = 65;
const MIN_STEPS = 4;
const MAX_STEPS = 64;

export interface Phrase {
  id: string;
  name: string;
  saved: string;
  steps: TabStep[];
}

const ISO_DATE = /^\d{4}-\d{2}-\d{2}(T[\d:.]+(Z|[+-]\d{2}:?\d{2})?)?$/;

export function tab31PhrasesClean(raw: unknown): Phrase[] {
  if (!Array.isArray(raw)) return [];
  const phrases: Phrase[] = [];
  raw.slice(0, TAB31_PHRASES_MAX).forEach((entry, index) => {
    if (!isRecord(entry) || typeof entry.name !== 'string' || !entry.name) return;
    if (!Array.isArray(entry.steps) || entry.steps.length < MIN_STEPS || entry.steps.length > MAX_STEPS) return;
    const saved = typeof entry.saved === 'string' && entry.saved.length <= 35 && ISO_DATE.test(entry.saved) ? entry.saved : '';
    phrases.push({
      id: typeof entry.id === 'string' ? entry.id.slice(0, 48) : String(index),
      name: entry.name.slice(0, NAME_MAX),
      saved,
      steps: entry.steps.map(tab26StepClean),
    });
  });
  return phrases;
}

export function tab31NewPhraseId(now: number, random: () => number = Math.random): string {
  const tail = Array.from({ length: 6 }, () => Math.floor(random() * 36).toString(36)).join('');
  return now + '-' + tail;
}

/** The phrase's name: the typed one trimmed, else the bars it came from. */
export function tab31PhraseName(typed: string, firstBar: number, lastBar: number): string {
  return typed.trim().slice(0, NAME_MAX) || 'Phrase · mesures ' + firstBar + '–' + lastBar;
}

/** The library with the phrase in front, or null when it is full. */
export function tab31AddPhrase(library: readonly Phrase[], phrase: Phrase): Phrase[] | null {
  return library.length >= TAB31_PHRASES_MAX ? null : [phrase, ...library];
}

/** Why a phrase cannot replace the selected bars; null when the sizes match. */
export function tab31InsertRefusal(phrase: Phrase, selectedBars: number): string | null {
  if (phrase.steps.length === selectedBars * 4) return null;
  return 'Choisis ' + phrase.steps.length / 4 + ' mesure(s) dans l’onglet Variantes pour insérer cette phrase (sélection actuelle : '
    + selectedBars + ').';
}
