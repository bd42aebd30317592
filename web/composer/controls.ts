// The composer's settings that live in its controls: the coach's mood. Project files read and write it
// here; without a page it reads as its default. The tempo and the default length of new entries are
// playback settings (audio/playback-settings).
import { byId } from '../core/dom';
import { k33DefaultBeats, setPlaybackSettings } from '../audio/playback-settings';
import { cleanMood, type CoachMood } from './coach-tables';

/** Models run in Node too, where there is no page. */
function control<T extends HTMLElement>(id: string): T | null {
  return typeof document === 'undefined' ? null : byId<T>(id);
}

export const defaultBeats = k33DefaultBeats;

/** A disallowed length sets the default 4. */
export function setDefaultBeats(value: unknown): void {
  setPlaybackSettings({ beats: value });
}

export function coachMood(): CoachMood {
  return cleanMood(control<HTMLSelectElement>('coachMood')?.value);
}

export function setCoachMood(value: unknown): void {
  const select = control<HTMLSelectElement>('coachMood');
  if (select) select.value = cleanMood(value);
}
