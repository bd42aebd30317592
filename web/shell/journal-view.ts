// The journal in the dashboard's folding block: the goal, the notes newest first, and their buttons.
import { backupStatus } from './backup-lines';
import { byId, el, fill } from '../core/dom';
import {
  DASH21_JOURNAL, dash21SafeJournal, emptyJournal, noteDateLabel, withGoal, withNote, withoutNote, type Journal,
} from './journal';
import { readStored, writeStored } from '../core/storage';

let dash21Journal: Journal = emptyJournal();

export function readJournal(): void {
  dash21Journal = readStored(DASH21_JOURNAL, dash21SafeJournal, emptyJournal());
}

/** False when storage refused: the change then lives only in this page, and the user is told. */
export function dash21Persist(): boolean {
  const saved = writeStored(DASH21_JOURNAL, dash21Journal);
  if (!saved) backupStatus('Stockage saturé : exporte une sauvegarde globale.');
  return saved;
}

function commit(next: Journal, success?: string): void {
  dash21Journal = next;
  const saved = dash21Persist();
  renderJournal();
  if (saved && success) backupStatus(success);
}

function noteEntry(index: number): HTMLElement {
  const note = dash21Journal.notes[index];
  const when = noteDateLabel(note.date);
  return el('li', { class: 'dash21-entry' }, [
    el('div', { class: 'dash21-entry-head' }, [
      el('span', { class: 'dash21-entry-date', text: when }),
      el('button', {
        class: 'dash21-entry-remove',
        text: 'Supprimer',
        attrs: { type: 'button', 'aria-label': `Supprimer la note : ${when}` },
        on: { click: () => commit(withoutNote(dash21Journal, index)) },
      }),
    ]),
    el('p', { class: 'dash21-entry-text', text: note.text }),
  ]);
}

export function renderJournal(): void {
  const goal = dash21Journal.goal;
  const goalLine = byId('dash21Goal');
  if (goalLine) goalLine.textContent = goal ? `Mon objectif : ${goal}` : 'Tu peux définir un objectif de pratique dans ton carnet ci-dessous.';
  const goalField = byId<HTMLInputElement>('dash21GoalInput');
  if (goalField) goalField.value = goal;
  const list = byId('dash21Notes');
  if (!list) return;
  const count = dash21Journal.notes.length;
  fill(list, [count
    ? el('ol', { class: 'dash21-list', attrs: { reversed: true } }, Array.from({ length: count }, (_, i) => noteEntry(count - 1 - i)))
    : el('p', { class: 'muted', text: 'Aucune note pour le moment.' })]);
}

function onSubmit(formId: string, action: () => void): void {
  byId(formId)?.addEventListener('submit', (event) => {
    event.preventDefault();
    action();
  });
}

export function wireJournal(): void {
  onSubmit('dash21GoalForm', () => {
    commit(withGoal(dash21Journal, byId<HTMLInputElement>('dash21GoalInput')?.value ?? ''), '✓ Objectif mémorisé.');
  });
  onSubmit('dash21NoteForm', () => {
    const field = byId<HTMLTextAreaElement>('dash21Note');
    const next = withNote(dash21Journal, field?.value ?? '', new Date().toISOString());
    if (!next) {
      backupStatus('Écris une note avant de l’enregistrer.');
      return;
    }
    if (field) field.value = '';
    commit(next, '✓ Note ajoutée au carnet.');
  });
}
