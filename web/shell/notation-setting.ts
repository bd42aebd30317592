// Changing the notation from the page: every notation selector follows, the views redraw, and the
// surfaces that do not redraw by themselves (note selectors, search results) are renamed.
import { C } from '../core/config';
import { notationRelabel } from '../core/hooks';
import { k49RenderPreview } from './notation-preview';
import { isNotation, k482Notation, setNotation } from '../theory/notation';

function notationSelectors(): HTMLSelectElement[] {
  return [...document.querySelectorAll<HTMLSelectElement>('[data-k482-notation]')];
}

/**
 * The previews, and whatever the features plugged into the relabel hook. Run at boot too, so that a
 * selector filled before the notation was read, or by a feature that names notes its own way, shows
 * the stored notation.
 */
export function k49RefreshNotation(): void {
  k49RenderPreview('k49SettingsPreview');
  k49RenderPreview('k49ModalPreview');
  notationRelabel.run();
}

/**
 * The only way the page changes the notation; anything but `fr`, `en`, `both` is ignored. A refused
 * write still changes the names for this visit: nothing here has a status line to say it.
 */
export function k482SetNotation(value: string): void {
  if (!isNotation(value)) return;
  // State, storage and the redraw hooks (composer, reference, necks, tuner views).
  setNotation(value);
  for (const select of notationSelectors()) select.value = k482Notation;
  if (!C) return;
  k49RefreshNotation();
}

/** Delegated, so that selectors built later (the neck tool bars) follow too; each shows the stored notation. */
export function k482SetupNotation(): void {
  for (const select of notationSelectors()) select.value = k482Notation;
  document.addEventListener('change', (event) => {
    const select = event.target as HTMLSelectElement | null;
    if (select?.matches?.('select[data-k482-notation]')) k482SetNotation(select.value);
  });
}
