// Tab Lab editor: wires the riff's fields, the grid, the palette, the selectors and the undo buttons.
import './tab.css';
import { byId, el, fill } from '../core/dom';
import { showWorkspace } from '../core/navigation';
import { drawWhenShown } from '../core/shown-draws';
import { exposeForTests } from '../core/test-hooks';
import { registerEntry } from '../core/workspace-hooks';
import {
  tab26AddStep, tab26CopyStep, tab26RemoveStep, tab26SetBeats, tab26SetCell, tab26SilenceStep,
  tab27SetTechnique, type EditResult, type TabSelection,
} from './tab-edits';
import { selectedCell, tab26DrawGrid } from './tab-grid';
import { tab26HearStep } from './tab-hear';
import { tab26GridKey, tab26TypeDigit, type PendingDigit } from './tab-keys';
import { tab26Playing } from './tab-player';
import { tab27Setup, tab28Stats } from './solo-view';
import { tab30MixSetup } from './tab-mix-view';
import { tab29Setup } from './tab-player-view';
import {
  isTech, TAB26_ALLOWED_BEATS, TAB26_MAX_FRET, TAB26_NAME_MAX, TAB26_STRING_LABELS, TAB27_TECH_CODES,
  tab27TechLabel, type Tech,
} from '../theory/tab-model';
import { tab26DrawPalette } from './tab-palette';
import { tab31Refresh, tab31Setup } from './tab-workshop';
import {
  tab26BeforeEdit, tab26GridRedrawn, tab26MarkEdited, tab26ReadStored, tab26RestoreSnapshot, tab26Riff, tab26Selection, tab26Status,
  tab26Store, tab31History, tab31SnapshotMoved,
} from './tab-state';

const TECH_HINT_REST = 'Les techniques h, p et / relient deux notes consécutives sur une même corde.';

const input = (id: string) => byId<HTMLInputElement>(id);
const select = (id: string) => byId<HTMLSelectElement>(id);
const techHint = (text: string): void => {
  const hint = byId('tab27TechHint');
  if (hint) hint.textContent = text;
};

/** Selects a step and string; ignored for a step outside the riff. */
export function tab26Select(step: number, string: number): void {
  if (!Number.isInteger(step) || step < 0 || step >= tab26Riff.steps.length) return;
  pendingDigit = null;
  tab26Selection.step = step;
  tab26Selection.string = Math.min(5, Math.max(0, Math.trunc(string)));
  tab26Grid();
  tab26Status('Colonne ' + (step + 1) + ' · corde ' + (6 - tab26Selection.string) + ' : choisis une frette ou un silence.');
}

function moveFromPalette(step: number, string: number): void {
  tab26Select(step, string);
  selectedCell()?.scrollIntoView({ block: 'nearest', inline: 'center' });
}

/** Runs an edit on the riff being edited; saves, redraws and records the snapshot taken before it. */
function edit(change: (sel: TabSelection) => EditResult, undoable: boolean, say = tab26Status): EditResult {
  tab26BeforeEdit.run();
  pendingDigit = null;
  const before = structuredClone(tab26Riff);
  const sel = { riff: tab26Riff, ...tab26Selection };
  const result = change(sel);
  if (result.changed) {
    if (undoable) {
      tab31History.push(before);
      tab31SnapshotMoved.run();
    }
    tab26Selection.step = sel.step;
    tab26Selection.string = sel.string;
    tab26MarkEdited();
    tab26Grid();
    tab26Store();
  }
  if (result.message) say(result.message);
  return result;
}

/** An undoable change that writes no edit status: the workshop, kept variants and inserted phrases. */
export function tab31Edit(change: (sel: TabSelection) => EditResult): EditResult {
  return edit(change, true, () => undefined);
}

export function tab26SetNote(value: number): EditResult {
  return edit((sel) => tab26SetCell(sel, value), true);
}

/** What the edit status says once the selected cell holds `value` (−1 = silence). */
function noteSaid(value: number): string {
  const { step, string } = tab26Selection;
  return value < 0
    ? 'Silence placé · colonne ' + (step + 1) + '.'
    : '✓ Case ' + Math.min(TAB26_MAX_FRET, Math.round(value)) + ' ajoutée sur ' + TAB26_STRING_LABELS[string].select
      + ' · colonne ' + (step + 1) + '.';
}

function paletteNote(value: number): void {
  if (tab26SetNote(value).changed) tab26Status(noteSaid(value));
}

/** Sets the selected note's technique when the technique rules allow it; says why not otherwise. */
function applyTechnique(tech: Tech): void {
  let hint = '';
  edit((sel) => {
    const result = tab27SetTechnique(sel, tech);
    hint = result.message ?? '';
    return { changed: result.changed };
  }, true);
  techHint(hint);
  if (hint) tab26Status(hint);
  syncControls();
}

/** The clock of the two-digit fret entry; browser tests swap it so that no test waits on real time. */
const keyClock = { now: (): number => performance.now() };
exposeForTests('tabKeyClock', keyClock);
let pendingDigit: PendingDigit | null = null;

function typeDigit(digit: number): void {
  const { step, string } = tab26Selection;
  const typed = tab26TypeDigit(pendingDigit, step, string, digit, keyClock.now());
  // The second digit of 12 rewrites the cell the first one wrote: one undo takes both back.
  edit((sel) => tab26SetCell(sel, typed.fret), !typed.joined);
  pendingDigit = typed.pending;
  const next = typed.fret * 10;
  tab26Status(noteSaid(typed.fret) + (typed.pending ? ' Un second chiffre donne ' + next + ' à ' + Math.min(TAB26_MAX_FRET, next + 9) + '.' : ''));
}

function onGridKey(event: KeyboardEvent): void {
  if (!(event.target as HTMLElement).classList.contains('tab26-cell')) return;
  const { step, string } = tab26Selection;
  const action = tab26GridKey(event, step, string, tab26Riff.steps.length);
  if (!action) return;
  event.preventDefault();
  if (action.kind === 'move') tab26Select(action.step, action.string);
  else if (action.kind === 'digit') typeDigit(action.digit);
  else if (action.kind === 'tech') applyTechnique(action.tech);
  else if (action.kind === 'silence') paletteNote(-1);
  else restore(action.kind);
  selectedCell()?.focus();
}

/** Shows the selected cell in the selectors, the undo buttons' state and the palette. */
function syncControls(): void {
  const { step, string } = tab26Selection;
  const current = tab26Riff.steps[step];
  const fret = current?.notes[string] ?? null;
  const set = (id: string, value: string) => {
    const control = select(id);
    if (control) control.value = value;
  };
  set('tab26String', String(string));
  set('tab26Fret', String(fret ?? -1));
  set('tab26Beats', String(current?.beats ?? 0.5));
  set('tab27Technique', current?.tech[string] ?? 'none');
  const undo = byId<HTMLButtonElement>('tab31Undo');
  const redo = byId<HTMLButtonElement>('tab31Redo');
  if (undo) undo.disabled = !tab31History.canUndo;
  if (redo) redo.disabled = !tab31History.canRedo;
  tab26DrawPalette({ select: moveFromPalette, setNote: paletteNote });
  tab31Refresh();
}

function drawGrid(): void {
  tab26DrawGrid(tab26Select);
  syncControls();
  tab26GridRedrawn.run();
}

/** Redraws the grid and what follows it; a hidden Tab Lab is redrawn when next shown. */
export function tab26Grid(): void {
  drawWhenShown('tab', drawGrid);
}

/** Loads the riff being edited into the fields and the grid, and saves it. */
export function tab26ApplyRiff(): void {
  const title = input('tab26Title');
  const bpm = input('tab26Bpm');
  if (title) title.value = tab26Riff.name;
  if (bpm) bpm.value = String(tab26Riff.bpm);
  tab26Grid();
  tab26Store();
}

/** Asked before the showing, the grid is drawn once (with whatever else waited for Tab Lab). */
export function tab26Show(): void {
  tab26Grid();
  showWorkspace('tab');
}

function restore(which: 'undo' | 'redo'): void {
  const snapshot = which === 'undo' ? tab31History.undo(tab26Riff) : tab31History.redo(tab26Riff);
  if (!snapshot) return;
  tab26BeforeEdit.run();
  tab26RestoreSnapshot(snapshot);
  tab31SnapshotMoved.run();
  tab26ApplyRiff();
  tab28Stats();
  tab26Status(which === 'undo' ? '↶ Modification annulée. Le reste du solo est préservé.' : '↷ Modification rétablie.');
}

function hear(): void {
  if (tab26Playing()) return;
  const { step } = tab26Selection;
  const played = tab26HearStep(tab26Riff, step);
  if (played === null) return;
  tab26Status(played === 0 ? 'Silence sur cette colonne.' : '♫ Colonne ' + (step + 1) + ' écoutée.');
}

function fillSelectors(): void {
  const options = (id: string, entries: [string, string][]) => {
    const control = select(id);
    if (control) fill(control, entries.map(([value, text]) => el('option', { text, attrs: { value } })));
  };
  options('tab26String', [5, 4, 3, 2, 1, 0].map((s) => [String(s), TAB26_STRING_LABELS[s].select]));
  options('tab26Fret', [['-1', '— Silence sur cette corde'],
    ...Array.from({ length: TAB26_MAX_FRET + 1 }, (_, f): [string, string] => [String(f), 'Case ' + f])]);
  const beatLabel: Record<number, string> = { 0.25: '¼ temps', 0.5: '½ temps', 1: '1 temps', 2: '2 temps', 4: '4 temps' };
  for (const id of ['tab26Beats', 'tab31Duration']) options(id, TAB26_ALLOWED_BEATS.map((b) => [String(b), beatLabel[b]]));
  options('tab27Technique', TAB27_TECH_CODES.map((code) => [code, tab27TechLabel(code)]));
}

function wireFields(): void {
  const title = input('tab26Title');
  title?.addEventListener('input', () => {
    tab26Riff.name = title.value.slice(0, TAB26_NAME_MAX);
    tab26MarkEdited();
    tab26Store();
  });
  const bpm = input('tab26Bpm');
  bpm?.addEventListener('change', () => {
    const value = Math.round(Number(bpm.value));
    edit((sel) => {
      sel.riff.bpm = Number.isFinite(value) && value !== 0 ? Math.min(200, Math.max(40, value)) : 88;
      return { changed: true };
    }, false);
    bpm.value = String(tab26Riff.bpm);
  });
}

function wireTools(): void {
  const on = (id: string, type: string, run: () => void) => byId(id)?.addEventListener(type, run);
  on('tab26String', 'change', () => tab26Select(tab26Selection.step, Number(select('tab26String')?.value)));
  on('tab26Fret', 'change', () => tab26SetNote(Number(select('tab26Fret')?.value)));
  on('tab26Beats', 'change', () => edit((sel) => tab26SetBeats(sel, Number(select('tab26Beats')?.value)), false));
  on('tab27Technique', 'change', () => {
    const chosen = select('tab27Technique')?.value;
    if (isTech(chosen)) applyTechnique(chosen);
  });
  on('tab26ClearCell', 'click', () => tab26SetNote(-1));
  on('tab26ClearStep', 'click', () => edit(tab26SilenceStep, true));
  on('tab26AddStep', 'click', () => edit(tab26AddStep, true));
  on('tab26CopyStep', 'click', () => edit(tab26CopyStep, true));
  on('tab26RemoveStep', 'click', () => edit(tab26RemoveStep, true));
  on('tab31Undo', 'click', () => restore('undo'));
  on('tab31Redo', 'click', () => restore('redo'));
  for (const id of ['tab26Hear', 'tab27DemoTech', 'tab31Hear']) on(id, 'click', hear);
}

/** Reads the stored records and wires the editor; the rest of the Tab Lab plugs in around it. */
export function tab26Setup(): void {
  tab26ReadStored();
  fillSelectors();
  wireFields();
  wireTools();
  byId('tab26Grid')?.addEventListener('keydown', onGridKey);
  tab31Setup(tab31Edit);
  techHint(TECH_HINT_REST);
  registerEntry('tab', tab26Show);
  tab29Setup();
  tab27Setup();
  tab30MixSetup();
  tab26ApplyRiff();
  tab26Status('Touche une case de la grille, puis une frette ci-dessous.');
}

