// The stored phrase library, read once inside a guard (an unreadable record reads as empty).
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { TAB31_PHRASES_KEY, tab31PhrasesClean, type Phrase } from './tab-phrases';

registerCleaner(TAB31_PHRASES_KEY, tab31PhrasesClean);

export const tab31Phrases: Phrase[] = [];

export function tab31ReadPhrases(): void {
  tab31Phrases.splice(0, tab31Phrases.length, ...readStored(TAB31_PHRASES_KEY, tab31PhrasesClean, []));
}

/** Replaces the library when storage accepts it; false (library unchanged) when it refuses. */
export function tab31StorePhrases(next: Phrase[]): boolean {
  if (!writeStored(TAB31_PHRASES_KEY, next)) return false;
  tab31Phrases.splice(0, tab31Phrases.length, ...next);
  return true;
}
