// The tablature grid: a header of column buttons, six string rows (high Mi on top), the count line.
// One cell is in the tab order at a time; the editor handles the keys pressed on it.
import { nameStartingWith } from '../core/accessible-name';
import { byId, el, fill } from '../core/dom';
import { tab26Riff, tab26Selection } from './tab-state';
import {
  frenchNumber, TAB26_STRING_LABELS, tab26TotalBeats, tab27CellMark, type TabStep,
} from '../theory/tab-model';

export type SelectFn = (step: number, string: number) => void;

const beatsText = (step: TabStep): string => frenchNumber(step.beats);

/** A cell is the grid's own gridcell: selectable, one of them in the tab order (a roving tabindex). */
function cell(step: TabStep, index: number, string: number, select: SelectFn): HTMLElement {
  const fret = step.notes[string];
  const tech = step.tech[string];
  const selected = index === tab26Selection.step && string === tab26Selection.string;
  const mark = tab27CellMark(step, string);
  return el('span', {
    class: 'tab26-cell' + (tech !== 'none' && fret !== null ? ' tab27-artic' : '') + (fret === null ? ' is-silent' : ''),
    text: mark,
    attrs: {
      role: 'gridcell',
      'data-step': index,
      'data-string': string,
      tabindex: selected ? 0 : -1,
      'aria-selected': String(selected),
      // Voice control says what it sees: the name starts with the fret or the mark shown.
      'aria-label': nameStartingWith(mark, 'Corde ' + (6 - string) + ', colonne ' + (index + 1) + ' : ' + (fret === null ? 'silence' : 'frette ' + fret)),
      title: fret === null ? 'Silence' : 'Frette ' + fret + ' · ' + (tech === 'none' ? 'attaque normale' : tech),
    },
    on: { click: () => select(index, string) },
  });
}

/** Rebuilds the grid and the count; keeps keyboard focus on the selected cell when the grid held it. */
export function tab26DrawGrid(select: SelectFn): void {
  const grid = byId('tab26Grid');
  if (!grid) return;
  const hadFocus = grid.contains(document.activeElement);
  const steps = tab26Riff.steps;
  grid.style.setProperty('--tab26-steps', String(steps.length));
  const header = el('div', { class: 'tab26-row', attrs: { role: 'row' } }, [
    el('span', { class: 'tab26-corner', text: '♩', attrs: { role: 'columnheader', 'aria-label': 'Cordes' } }),
    ...steps.map((step, i) => el('span', { attrs: { role: 'columnheader' } }, [
      el('button', {
        class: 'tab26-col',
        text: String(i + 1),
        attrs: {
          type: 'button', tabindex: -1,
          'aria-pressed': String(i === tab26Selection.step),
          'aria-label': nameStartingWith(String(i + 1), 'Colonne ' + (i + 1) + ' — ' + beatsText(step) + ' temps'),
        },
        on: { click: () => select(i, tab26Selection.string) },
      }),
    ])),
  ]);
  const rows = [5, 4, 3, 2, 1, 0].map((string) => el('div', { class: 'tab26-row', attrs: { role: 'row' } }, [
    el('span', {
      class: 'tab26-label', text: TAB26_STRING_LABELS[string].row,
      attrs: { role: 'rowheader', 'aria-label': TAB26_STRING_LABELS[string].long },
    }),
    ...steps.map((step, i) => cell(step, i, string, select)),
  ]));
  fill(grid, [header, ...rows]);
  if (hadFocus) selectedCell()?.focus();
  const count = byId('tab26Count');
  if (count) {
    count.textContent = steps.length + ' colonnes · ' + frenchNumber(tab26TotalBeats(tab26Riff)) + ' temps';
  }
}

export function selectedCell(): HTMLElement | null {
  return byId('tab26Grid')?.querySelector<HTMLElement>(
    `.tab26-cell[data-step="${tab26Selection.step}"][data-string="${tab26Selection.string}"]`,
  ) ?? null;
}
