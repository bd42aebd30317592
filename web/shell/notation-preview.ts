// The four chord names that show what a notation looks like (settings page and welcome dialog).
import { byId, el, fill } from '../core/dom';
import type { Chord } from '../theory/chords';
import { k482ChordName } from '../theory/names';
import { k482Notation, type Notation } from '../theory/notation';

const PREVIEW_CHORDS: Chord[] = [
  { root: 0, quality: 'maj' },
  { root: 9, quality: 'min' },
  { root: 6, quality: 'min' },
  { root: 2, quality: '7' },
];

/** Fills the element with the preview chords, one element each, in `notation` (default: the current one). */
export function k49RenderPreview(id: string, notation: Notation = k482Notation): void {
  const box = byId(id);
  if (!box) return;
  fill(box, PREVIEW_CHORDS.map((chord) => el('span', { class: 'k49-preview-chord', text: k482ChordName(chord, notation) })));
}
