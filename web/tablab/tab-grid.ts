// The tablature grid: a header of column buttons, six string rows (high Mi on top), the count line.
// One cell is in the tab order at a time; arrow keys move the selection inside the grid.
import { byId, el, fill } from '../shell/dom';
import { tab26Riff, tab26Selection } from './tab-state';
import {
  frenchNumber, TAB26_STRING_LABELS, tab26TotalBeats, tab27CellMark, type TabStep,
} from './tab-model';

export type SelectFn = (step: number, string: number) => void;

const beatsText = (step: TabStep): string => frenchNumber(step.beats);

function cellButton(step: TabStep, index: number, string: number, select: SelectFn): HTMLButtonElement {
  const fret = step.notes[string];
  const tech = step.tech[string];
  const selected = index === tab26Selection.step && string === tab26Selection.string;
  return el('button', {
    class: 'tab26-cell' + (tech !== 'none' && fret !== null ? ' tab27-artic' : '') + (fret === null ? ' is-silent' : ''),
    text: tab27CellMark(step, string),
    attrs: {
      type: 'button',
      'data-step': index,
      'data-string': string,
      tabindex: selected ? 0 : -1,
      'aria-selected': String(selected),
      'aria-label': 'Corde ' + (6 - string) + ', colonne ' + (index + 1) + ' : ' + (fret === null ? 'silence' : 'frette ' + fret),
      title: fret === null ? 'Silence' : 'Frette ' + fret + ' · ' + (tech === 'none' ? 'attaque normale' : tech),
    },
    on: { click: () => select(index, string) },
  });
}

/** Where an arrow key takes the selection; null for other keys. */
export function tab26KeyTarget(key: string, step: number, string: number, steps: number): [number, number] | null {
  switch (key) {
    case 'ArrowLeft': return [Math.max(0, step - 1), string];
    case 'ArrowRight': return [Math.min(steps - 1, step + 1), string];
    case 'ArrowUp': return [step, Math.min(5, string + 1)];
    case 'ArrowDown': return [step, Math.max(0, string - 1)];
    case 'Home': return [0, string];
    case 'End': return [steps - 1, string];
    default: return null;
  }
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
          'aria-label': 'Colonne ' + (i + 1) + ' — ' + beatsText(step) + ' temps',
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
    ...steps.map((step, i) => el('span', { attrs: { role: 'gridcell' } }, [cellButton(step, i, string, select)])),
  ]));
  fill(grid, [header, ...rows]);
  if (hadFocus) selectedCell()?.focus();
  const count = byId('tab26Count');
  if (count) {
    count.textContent = steps.length + ' colonnes · ' + frenchNumber(tab26TotalBeats(tab26Riff)) + ' temps';
  }
}

export function selectedCell(): HTMLButtonElement | null {
  return byId('tab26Grid')?.querySelector<HTMLButtonElement>(
    `.tab26-cell[data-step="${tab26Selection.step}"][data-string="${tab26Selection.string}"]`,
  ) ?? null;
}

export function wireGridKeys(select: SelectFn): void {
  byId('tab26Grid')?.addEventListener('keydown', (event) => {
    const target = tab26KeyTarget(event.key, tab26Selection.step, tab26Selection.string, tab26Riff.steps.length);
    if (!target || !(event.target as HTMLElement).classList.contains('tab26-cell')) return;
    event.preventDefault();
    select(...target);
    selectedCell()?.focus();
  });
}
