// The fret palette under the grid: the selection line, column arrows and one button per fret.
import { byId, el, fillKeepingFocus } from '../core/dom';
import { selectedCell } from './tab-grid';
import { TAB26_STRING_LABELS } from '../theory/tab-model';
import { tab26Riff, tab26Selection } from './tab-state';

export interface PaletteActions {
  select(step: number, string: number): void;
  /** Sets the selected cell (−1 = silence) with undo, as the fret selector does. */
  setNote(value: number): void;
}

let pageStart = 0;

export function tab26DrawPalette(actions: PaletteActions): void {
  const palette = byId('k498FretPalette');
  if (!palette) return;
  const { step, string } = tab26Selection;
  const fret = tab26Riff.steps[step]?.notes[string] ?? null;
  const last = tab26Riff.steps.length - 1;
  const fretButton = (value: number, text: string): HTMLButtonElement => el('button', {
    class: 'k498-fret', text,
    attrs: { type: 'button', 'data-focus-key': 'fret' + value, 'aria-pressed': String(value < 0 ? fret === null : fret === value) },
    on: { click: () => actions.setNote(value) },
  });
  const move = (text: string, label: string, to: number, disabled: boolean): HTMLButtonElement => el('button', {
    class: 'k498-move', text,
    attrs: { type: 'button', 'data-focus-key': text, 'aria-label': label, disabled },
    on: { click: () => actions.select(to, string) },
  });
  const frets = Array.from({ length: pageStart === 0 ? 13 : 12 }, (_, i) => pageStart + i);
  fillKeepingFocus(palette, [
    el('div', { class: 'k498-line' }, [
      move('←', 'Colonne précédente', step - 1, step <= 0),
      el('span', {
        text: 'Colonne ' + (step + 1) + ' / ' + tab26Riff.steps.length + ' · ' + TAB26_STRING_LABELS[string].select
          + (fret === null ? ' · silence' : ' · case ' + fret),
        attrs: { id: 'k498Selected', 'aria-live': 'polite' },
      }),
      move('→', 'Colonne suivante', step + 1, step >= last),
    ]),
    el('p', { class: 'muted k498-hint', text: 'Choisis une case sur la corde sélectionnée' }),
    el('div', { class: 'k498-frets', attrs: { role: 'group', 'aria-label': 'Frettes' } }, [
      fretButton(-1, '— Silence'),
      ...frets.map((value) => fretButton(value, String(value))),
      el('button', {
        class: 'k498-page', text: pageStart === 0 ? 'Cases 13–24 ↗' : '↖ Cases 0–12',
        attrs: { type: 'button', 'data-focus-key': 'page' },
        on: {
          click: () => {
            pageStart = pageStart === 0 ? 13 : 0;
            tab26DrawPalette(actions);
          },
        },
      }),
    ]),
  ], selectedCell);
}
