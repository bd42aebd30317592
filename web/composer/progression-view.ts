// The progression as cards (length, position, moves), its duration summary and its timeline.
import { byId, el, fill } from '../core/dom';
import { k33IsRest } from '../theory/chords';
import { K33_BEATS, k33DurLabel, type TimedEntry } from '../theory/timed';
import { changeLength, moveLeft, moveRight, removeAt } from './actions';
import { durationSummary, entryName, timelinePieces } from './progression';
import { highlighted, prog } from './state';

/** A redraw replaces the buttons; the keyboard stays on the same action of the same card. */
function keepFocus(redraw: () => void): void {
  const active = document.activeElement as HTMLElement | null;
  const action = active?.dataset.k497Action;
  const index = active?.closest<HTMLElement>('[data-index]')?.dataset.index;
  redraw();
  if (!action || index === undefined) return;
  byId('progression')
    ?.querySelector<HTMLElement>(`[data-index="${index}"] [data-k497-action="${action}"]`)
    ?.focus();
}

function card(entry: TimedEntry, index: number): HTMLElement {
  const name = entryName(entry);
  const position = index + 1;
  const length = el(
    'select',
    {
      attrs: { 'aria-label': `Durée de ${name} numéro ${position}`, 'data-k497-action': 'length' },
      on: { change: (event) => changeLength(index, Number((event.target as HTMLSelectElement).value)) },
    },
    K33_BEATS.map((beats) => el('option', { text: k33DurLabel(beats), attrs: { value: String(beats), selected: beats === entry.beats } })),
  );
  const action = (text: string, label: string, key: string, run: () => void) =>
    el('button', { text, attrs: { type: 'button', title: label, 'aria-label': `${label} : ${name} numéro ${position}`, 'data-k497-action': key }, on: { click: run } });
  const playing = index === highlighted;
  return el(
    'li',
    {
      class: ['k497-card', k33IsRest(entry) && 'k497-card-rest', playing && 'k497-playing'].filter(Boolean).join(' '),
      attrs: { 'data-index': index, 'aria-current': playing ? 'true' : undefined },
    },
    [
      el('strong', { class: 'k497-card-name', text: name }),
      el('label', { class: 'k497-card-length' }, ['Durée ', length]),
      el('span', { class: 'k497-card-place', text: `${k33IsRest(entry) ? 'Pause musicale' : 'Accord'} ${position}` }),
      el('div', { class: 'k497-card-actions' }, [
        action('←', 'Déplacer à gauche', 'left', () => moveLeft(index)),
        action('→', 'Déplacer à droite', 'right', () => moveRight(index)),
        action('×', 'Retirer', 'remove', () => removeAt(index)),
      ]),
    ],
  );
}

/** The cards alone: what the transport's tick redraws to move the highlight. */
export function renderProgressionList(): void {
  const target = byId('progression');
  if (!target) return;
  keepFocus(() =>
    fill(target, [
      prog.length
        ? el('ol', { class: 'k497-cards', attrs: { 'aria-label': 'Ma progression' } }, prog.map(card))
        : el('p', { class: 'muted', text: 'Aucun accord pour le moment. Utilise « Ajouter un accord » pour commencer.' }),
    ]),
  );
}

export function renderProgression(): void {
  renderProgressionList();
  const summary = byId('k33DurationSummary');
  if (summary) summary.textContent = durationSummary(prog);
  const timeline = byId('k33Timeline');
  if (timeline) {
    fill(
      timeline,
      timelinePieces(prog).map((piece) =>
        el('span', {
          class: piece.rest ? 'k33-piece k33-piece-rest' : 'k33-piece',
          text: piece.text,
          attrs: { role: 'listitem', title: piece.title, style: `flex-grow: ${piece.width}` },
        }),
      ),
    );
  }
}
