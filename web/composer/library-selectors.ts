// The library panel's two selectors, root and quality: filled and wired at boot, before the feature setups.
import { C } from '../core/config';
import { byId } from '../core/dom';
import { hookList } from '../core/hooks';
import { qualityOrder } from '../theory/chords';
import { fillNoteOptions, fillOptions } from '../views/note-options';

/** The library panel redraws itself (and nothing else) when either selector changes. */
export const libraryRedraw = hookList();

/** Quality selector entries in the quality order: "Power chord", "Sixième", … then "Majeur", "Mineur". */
export function qualityOptions(): [string, string][] {
  return qualityOrder().map((quality) => [quality, C.qualityLabels[quality] ?? quality]);
}

export function fillLibrarySelectors(): void {
  fillNoteOptions('libRoot');
  fillOptions('quality', qualityOptions());
  const root = byId<HTMLSelectElement>('libRoot');
  if (root) root.value = '0';
  const quality = byId<HTMLSelectElement>('quality');
  if (quality) quality.value = 'maj';
}

export function wireLibraryControls(): void {
  for (const id of ['libRoot', 'quality']) byId(id)?.addEventListener('change', () => libraryRedraw.run());
}
