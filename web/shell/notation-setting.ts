// Changing the notation from the page: every notation selector follows, the note selectors are
// renamed, the views redraw, and the surfaces that do not redraw by themselves are refreshed.
import { C } from '../core/config';
import { k49RenderPreview } from './notation-preview';
import { isNotation, k482Notation, setNotation } from '../theory/notation';
import { relabelNoteOptions } from '../views/note-options';
import { k47RenderDetail, k49RenderFavs, k49ShowSearchResults } from '../reference/public';

/** Selectors of a note (options "0" to "11"), named in the current notation at boot and on every change. */
const NOTE_SELECTORS = ['tonic', 'k497Key', 'libRoot', 'learnKey', 'labKey', 'labComposeKey', 'k47ChordRoot', 'k47ScaleRoot'];

const CHORD_SEARCHES: [field: string, list: string][] = [['k49ChordSearch', 'k49ChordResults'], ['k49HomeSearch', 'k49HomeResults']];

function notationSelectors(): HTMLSelectElement[] {
  return [...document.querySelectorAll<HTMLSelectElement>('[data-k482-notation]')];
}

/**
 * The note selectors, previews, favourites, search results and the reference's chord detail (favourite
 * button, explanation). Run at boot too, so that a selector filled before the notation was read, or
 * by a feature that names notes its own way, shows the stored notation.
 */
export function k49RefreshNotation(): void {
  for (const id of NOTE_SELECTORS) relabelNoteOptions(id);
  k49RenderPreview('k49SettingsPreview');
  k49RenderPreview('k49ModalPreview');
  k49RenderFavs();
  for (const [field, list] of CHORD_SEARCHES) k49ShowSearchResults(field, list);
  k47RenderDetail();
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
