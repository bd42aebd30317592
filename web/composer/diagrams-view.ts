// One diagram per entry of the progression, each in the chord's remembered position with a picker.
// Cards of the same chord share that position, so they change together.
import { playChord } from '../audio/chord-preview';
import { byId, el, fill } from '../core/dom';
import { setMarkup } from '../core/markup';
import { k33IsRest, type Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { positionDescription } from '../theory/position-description';
import { changePosition } from '../theory/positions';
import { k33DurLabel, type TimedEntry } from '../theory/timed';
import { entryName } from './progression';
import { prog } from './state';

/** ◀, the position description, ▶: shared by the diagrams and the library panel. */
export function positionPicker(chord: Chord, name: string): HTMLElement {
  const arrow = (text: string, label: string, step: -1 | 1) =>
    el('button', { text, attrs: { type: 'button', title: label, 'aria-label': `${label} : ${name}` }, on: { click: () => changePosition(chord, step) } });
  return el('div', { class: 'k497-picker', attrs: { role: 'group', 'aria-label': `Positions de ${name}` } }, [
    arrow('◀', 'Position précédente', -1),
    el('span', { class: 'k497-picker-text', text: positionDescription(chord) }),
    arrow('▶', 'Position suivante', 1),
  ]);
}

function diagramCard(entry: TimedEntry): HTMLElement {
  const name = entryName(entry);
  if (k33IsRest(entry)) {
    return el('li', { class: 'k497-diagram-card' }, [
      el('strong', { text: name }),
      el('div', { class: 'k497-rest-box', text: `𝄽 Pause · ${k33DurLabel(entry.beats)}` }),
    ]);
  }
  const chord = entry as Chord;
  // The drawing itself plays the chord, so a user hears a position while trying it.
  const drawing = el('button', {
    class: 'k497-diagram chord-diagram-play',
    attrs: { type: 'button', title: 'Écouter cette position' },
    on: { click: () => playChord(chord) },
  });
  setMarkup(drawing, diagram(chord));
  // Named by words, not by the drawing's letters and numbers.
  drawing.querySelector('svg')?.setAttribute('aria-hidden', 'true');
  drawing.append(el('span', { class: 'visually-hidden', text: `Écouter ${name}` }));
  return el('li', { class: 'k497-diagram-card' }, [el('strong', { text: name }), drawing, positionPicker(chord, name)]);
}

export function renderDiagrams(): void {
  const target = byId('diagrams');
  if (!target) return;
  fill(target, [
    prog.length
      ? el('ul', { class: 'k497-diagram-list' }, prog.map(diagramCard))
      : el('p', { class: 'muted', text: 'Les mini-manches de ta progression apparaîtront ici.' }),
  ]);
}
