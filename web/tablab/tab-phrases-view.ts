// "★ Mes phrases": keeping the selected bars as a phrase, the list, and inserting a phrase in their place.
import { drawWhenShown } from '../core/shown-draws';
import { byId, confirmAction, el, fill } from '../core/dom';
import { tab28Stats } from './solo-view';
import { tab31Say, tab31Selection, tab31SelectedOriginal } from './solo-variants-view';
import { tab31Edit } from './tab-editor';
import { TAB31_PHRASES_FULL, tab31AddPhrase, tab31InsertRefusal, tab31NewPhraseId, tab31PhraseName } from './tab-phrases';
import { tab31Phrases, tab31StorePhrases } from './tab-phrases-store';
import { tab31SelectTab } from './tab-workshop-tabs';

const STORAGE_FULL = 'Stockage plein. Effectue une sauvegarde globale.';

const notes = (phrase: (typeof tab31Phrases)[number]) =>
  phrase.steps.reduce((sum, step) => sum + step.notes.filter((fret) => fret !== null).length, 0);

export function tab31SavePhrase(): void {
  const selection = tab31Selection();
  if (!selection) return;
  const name = tab31PhraseName(byId<HTMLInputElement>('tab31PhraseName')?.value ?? '', selection.first + 1, selection.last + 1);
  const next = tab31AddPhrase(tab31Phrases, {
    id: tab31NewPhraseId(Date.now()), name, saved: new Date().toISOString(), steps: tab31SelectedOriginal(selection),
  });
  if (!next) return tab31Say(TAB31_PHRASES_FULL);
  if (!tab31StorePhrases(next)) return tab31Say(STORAGE_FULL);
  tab31DrawPhrases();
  tab31Say('★ « ' + name + ' » enregistrée dans la bibliothèque locale.');
}

export function tab31InsertPhrase(index: number): void {
  const phrase = tab31Phrases[index];
  const selection = tab31Selection();
  if (!phrase || !selection) return;
  const refusal = tab31InsertRefusal(phrase, selection.last - selection.first + 1);
  if (refusal) return tab31Say(refusal);
  if (!confirmAction('Remplacer uniquement les mesures ' + (selection.first + 1) + ' à ' + (selection.last + 1)
    + ' par « ' + phrase.name + ' » ?')) return;
  tab31Edit((sel) => {
    sel.riff.steps.splice(4 * selection.first, phrase.steps.length, ...structuredClone(phrase.steps));
    return { changed: true };
  });
  tab28Stats();
  tab31Say('✓ Phrase insérée sans changer les autres mesures. Tu peux Annuler.');
}

function remove(index: number): void {
  const phrase = tab31Phrases[index];
  if (!phrase || !confirmAction('Supprimer « ' + phrase.name + ' » ?')) return;
  if (!tab31StorePhrases(tab31Phrases.filter((_, i) => i !== index))) return tab31Say(STORAGE_FULL);
  tab31DrawPhrases();
}

export function tab31DrawPhrases(): void {
  const list = byId('tab31PhraseList');
  if (!list) return;
  if (!tab31Phrases.length) {
    fill(list, [el('li', { class: 'muted', text: 'Aucune phrase sauvegardée pour le moment.' })]);
    return;
  }
  fill(list, tab31Phrases.map((phrase, index) => el('li', { class: 'tab26-lib-row' }, [
    el('span', { class: 'tab26-lib-name', text: phrase.name }),
    el('span', { class: 'muted', text: phrase.steps.length / 4 + ' mesure(s) · ' + notes(phrase) + ' notes' }),
    el('button', { text: '↙ Insérer', attrs: { type: 'button', 'aria-label': 'Insérer « ' + phrase.name + ' »' }, on: { click: () => tab31InsertPhrase(index) } }),
    el('button', { text: 'Supprimer', attrs: { type: 'button', 'aria-label': 'Supprimer « ' + phrase.name + ' »' }, on: { click: () => remove(index) } }),
  ])));
}

export function tab31PhrasesSetup(): void {
  byId('tab31SavePhrase')?.addEventListener('click', tab31SavePhrase);
  byId('tab31SaveOriginal')?.addEventListener('click', () => {
    tab31SelectTab('phrases');
    tab31SavePhrase();
  });
  drawWhenShown('tab', tab31DrawPhrases);
}
