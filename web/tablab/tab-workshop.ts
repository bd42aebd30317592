// Solo Workshop, edit page: a clickable neck that moves the selected note, fret nudges, length and
// technique of the selected cell. Every change here can be undone.
import { nameStartingWith } from '../core/accessible-name';
import { byId, el, fill } from '../core/dom';
import type { EditResult, TabSelection } from './tab-edits';
import {
  tab26SetBeats, tab26SetCell, tab27SetTechnique, tab31MoveNote, tab31ShiftFret,
} from './tab-edits';
import { isTech, TAB26_MAX_FRET, TAB26_STRING_LABELS, TAB27_TECH_CODES, TAB27_TECHS } from '../theory/tab-model';
import { tab26Riff, tab26Selection } from './tab-state';

export type WorkshopEdit = (change: (sel: TabSelection) => EditResult) => EditResult;

const say = (text: string): void => {
  const status = byId('tab31Status');
  if (status) status.textContent = text;
};
const control = (id: string) => byId<HTMLSelectElement>(id);

let edit: WorkshopEdit = () => ({ changed: false });

/** The neck page that shows a fret: the current one when it already does. */
export function tab31PageFor(fret: number | null, page: number): number {
  if (fret === null || (fret >= page && fret < page + 12)) return page;
  return fret > 12 ? 13 : 0;
}

function neckButton(string: number, fret: number, current: boolean): HTMLButtonElement {
  return el('button', {
    class: 'tab31-fret' + (current ? ' is-current' : ''),
    text: String(fret),
    attrs: {
      type: 'button',
      'aria-pressed': String(current),
      title: TAB26_STRING_LABELS[string].long + ' · case ' + fret,
      'aria-label': nameStartingWith(String(fret), 'Jouer la case ' + fret + ' sur la corde ' + (6 - string)),
    },
    on: { click: () => move((sel) => tab31MoveNote(sel, string, fret)) },
  });
}

function move(change: (sel: TabSelection) => EditResult): void {
  const result = edit(change);
  if (result.message) say(result.message);
}

/** Redraws the selection line, the neck and the selectors from the selected cell. */
export function tab31Refresh(): void {
  const neck = byId('tab31Neck');
  const pageSelect = control('tab31NeckPage');
  if (!neck || !pageSelect) return;
  const { step: index, string } = tab26Selection;
  const step = tab26Riff.steps[index];
  if (!step) return;
  const fret = step.notes[string];
  const page = tab31PageFor(fret, Number(pageSelect.value) || 0);
  pageSelect.value = String(page);
  const selected = byId('tab31Selected');
  if (selected) {
    selected.textContent = 'Colonne ' + (index + 1) + ' · ' + TAB26_STRING_LABELS[string].long
      + (fret === null ? ' · silence' : ' · case ' + fret);
  }
  const frets = Array.from({ length: Math.min(TAB26_MAX_FRET, page + 12) - page + 1 }, (_, i) => page + i);
  neck.style.setProperty('--tab31-frets', String(frets.length));
  fill(neck, [
    el('span', { class: 'tab31-head', text: '♬', attrs: { 'aria-hidden': 'true' } }),
    ...frets.map((f) => el('span', { class: 'tab31-head', text: String(f), attrs: { 'aria-hidden': 'true' } })),
    ...[5, 4, 3, 2, 1, 0].flatMap((s) => [
      el('span', { class: 'tab26-label', text: TAB26_STRING_LABELS[s].row, attrs: { title: TAB26_STRING_LABELS[s].long } }),
      ...frets.map((f) => neckButton(s, f, step.notes[s] === f)),
    ]),
  ]);
  const duration = control('tab31Duration');
  if (duration) duration.value = String(step.beats);
  const technique = control('tab31Technique');
  if (technique) technique.value = step.tech[string];
}

/** Fills the selectors and wires the controls; `run` applies an undoable change of the riff. */
export function tab31Setup(run: WorkshopEdit): void {
  edit = run;
  const technique = control('tab31Technique');
  if (technique) {
    fill(technique, TAB27_TECH_CODES.map((code) => el('option', { text: TAB27_TECHS[code].workshop, attrs: { value: code } })));
  }
  const on = (id: string, type: string, fn: () => void) => byId(id)?.addEventListener(type, fn);
  on('tab31NeckPage', 'change', tab31Refresh);
  on('tab31Down', 'click', () => move((sel) => tab31ShiftFret(sel, -1)));
  on('tab31Up', 'click', () => move((sel) => tab31ShiftFret(sel, 1)));
  on('tab31Clear', 'click', () => move((sel) => (sel.riff.steps[sel.step]?.notes[sel.string] === null
    ? { changed: false }
    : { ...tab26SetCell(sel, -1), message: '✓ Note effacée. Annuler permet de la retrouver.' })));
  on('tab31Duration', 'change', () => move((sel) => tab26SetBeats(sel, Number(control('tab31Duration')?.value))));
  on('tab31Technique', 'change', () => {
    const chosen = technique?.value;
    if (!isTech(chosen)) return;
    move((sel) => {
      const result = tab27SetTechnique(sel, chosen);
      return result.refused
        ? { changed: false, message: 'Cette technique exige une note précédente sur la même corde (hammer-on montant, pull-off descendant).' }
        : { changed: result.changed };
    });
    tab31Refresh();
  });
}
