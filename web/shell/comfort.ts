// Comfort mode (larger text and controls) and the scroll-to-top button.
import { byId } from '../core/dom';
import { cleanFlag } from '../core/flag-cleaner';
import { smoothBehavior, wireWorkspaceLinks } from '../core/navigation';
import { readFlag, registerCleaner, writeFlag } from '../core/storage';

export const COMFORT_KEY = 'vonka25.comfort';
const SCROLL_TOP_FROM_PX = 320;

registerCleaner(COMFORT_KEY, cleanFlag);

let comfort = readFlag(COMFORT_KEY, false);

export function ui25Comfort(): boolean {
  return comfort;
}

function applyComfort(): void {
  document.body.classList.toggle('ui25-comfort', comfort);
  const button = byId('ui25Comfort');
  if (!button) return;
  button.textContent = comfort ? 'A− Normal' : 'A+ Confort';
  button.title = comfort ? 'Taille de lecture habituelle' : 'Agrandir les textes et commandes';
  button.setAttribute('aria-pressed', String(comfort));
}

/** The header button's action; the settings page mirrors it through the same call. */
export function ui25ToggleComfort(): void {
  comfort = !comfort;
  writeFlag(COMFORT_KEY, comfort);
  applyComfort();
}

function wireScrollTop(): void {
  const button = byId('ui25ScrollTop');
  if (!button) return;
  const update = () => (button.hidden = window.scrollY < SCROLL_TOP_FROM_PX);
  window.addEventListener('scroll', update, { passive: true });
  button.addEventListener('click', () => window.scrollTo({ top: 0, behavior: smoothBehavior() }));
  // No first test: the button starts hidden and the boot has just shown home at the top, while reading the
  // scroll position now would lay the page out in the middle of the boot.
}

export function ui25Setup(): void {
  applyComfort();
  byId('ui25Comfort')?.addEventListener('click', ui25ToggleComfort);
  wireScrollTop();
  wireWorkspaceLinks();
}
