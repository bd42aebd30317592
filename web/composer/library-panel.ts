// The composer's chord library panel: the chord named by the two selectors, its tones, positions
// and diagram, and the key's degree chords as buttons.
import { playChord } from '../audio/chord-preview';
import { byId, el, fill } from '../core/dom';
import { setMarkup } from '../core/markup';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { chordName } from '../theory/names';
import { positionDescription } from '../theory/position-description';
import { changePosition, getPositionIndex } from '../theory/positions';
import { triads } from '../theory/scales';
import { chordToneNames } from '../theory/tone-spelling';
import { voicingOptions } from '../theory/voicings';
import { addChord } from './actions';
import { renderNeck } from './render';
import { setFocusChord, showing } from './state';

/** The chord the selectors name. */
export function libraryChord(): Chord {
  return {
    root: Number(byId<HTMLSelectElement>('libRoot')?.value ?? 0) || 0,
    quality: byId<HTMLSelectElement>('quality')?.value || 'maj',
  };
}

function setText(id: string, text: string): void {
  const node = byId(id);
  if (node) node.textContent = text;
}

export function renderLibrary(): void {
  const chord = libraryChord();
  const count = voicingOptions(chord).length;
  setText('libName', chordName(chord));
  setText('libNotes', `Notes : ${chordToneNames(chord).join(' · ')}`);
  setText('libPositionLabel', `Position ${count ? getPositionIndex(chord) + 1 : 0} / ${count}`);
  setText('libPositionInfo', positionDescription(chord));
  for (const id of ['libPositionPrev', 'libPositionNext']) {
    const button = byId<HTMLButtonElement>(id);
    if (button) button.disabled = count < 2;
  }
  const drawing = byId('libDiagram');
  if (drawing) setMarkup(drawing, diagram(chord));
}

export function renderLibraryScaleChords(): void {
  const target = byId('libScaleChords');
  if (!target) return;
  fill(
    target,
    triads().map((chord) =>
      el('button', {
        class: 'k497-chip',
        text: `${chord.degree} — ${chordName(chord)} +`,
        attrs: { type: 'button', 'aria-label': `${chord.degree} — ${chordName(chord)} : ajouter à la progression` },
        on: { click: () => addChord(chord) },
      }),
    ),
  );
}

function libPlay(): void {
  const chord = libraryChord();
  setFocusChord(chord);
  playChord(chord);
  if (showing === 'chord') renderNeck();
}

export function wireLibraryPanel(): void {
  byId('libPositionPrev')?.addEventListener('click', () => changePosition(libraryChord(), -1));
  byId('libPositionNext')?.addEventListener('click', () => changePosition(libraryChord(), 1));
  byId('libPlay')?.addEventListener('click', libPlay);
  byId('libDiagram')?.addEventListener('click', libPlay);
  byId('libAdd')?.addEventListener('click', () => addChord(libraryChord()));
}
