// The composer's settings that live in its controls: the default length of new entries and the
// coach's mood. Project files read and write them here; without a page they read as their defaults.
// The tempo is a playback setting (audio/playback-settings).
import { byId } from '../core/dom';
import { k33Beats, k33DefaultBeats } from '../theory/timed';
import { cleanMood, type CoachMood } from './coach-tables';

/** Models run in Node too, where there is no page. */
function control<T extends HTMLElement>(id: string): T | null {
  return typeof document === 'undefined' ? null : byId<T>(id);
}

export const defaultBeats = k33DefaultBeats;

/** A disallowed length sets the default 4. */
export function setDefaultBeats(value: unknown): void {
  const select = control<HTMLSelectElement>('beats');
  if (select) select.value = String(k33Beats({ beats: value }, 4));
}

export function coachMood(): CoachMood {
  return cleanMood(control<HTMLSelectElement>('coachMood')?.value);
}

export function setCoachMood(value: unknown): void {
  const select = control<HTMLSelectElement>('coachMood');
  if (select) select.value = cleanMood(value);
}
