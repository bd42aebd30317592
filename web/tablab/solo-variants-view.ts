// "✦ Variantes A/B": the bar selection, three proposals for it, listening through the tab player and
// keeping one. Proposals wait until any recorded edit or restore, which drops them.
import { byId, el, fill, statusLine } from '../core/dom';
import { expression, lowestString, soloRandom, tab28Settings, tab28Stats } from './solo-view';
import {
  TAB31_VARIANTS, tab31BarCount, tab31BuildVariants, tab31SelectedSteps, tab31ValidSelection, tab31VariantRefusal, tab31WithVariant,
  type BarSelection,
} from './solo-variants';
import { tab31Edit } from './tab-editor';
import type { TabStep } from '../theory/tab-model';
import { tab26Stop } from './tab-player';
import { tab26LinkBounds, tab26PlayRiff } from './tab-player-view';
import { tab26GridRedrawn, tab26Riff, tab31SnapshotMoved } from './tab-state';

export const tab31Say = statusLine('tab31Status');

interface Pending {
  variants: TabStep[][];
  selection: BarSelection;
  /** The whole riff's steps when they were made: a changed riff refuses them. */
  stepsText: string;
}

let pending: Pending | null = null;
const select = (id: string) => byId<HTMLSelectElement>(id);
const sounding = (steps: readonly TabStep[]) => steps.reduce((sum, step) => sum + step.notes.filter((f) => f !== null).length, 0);
const riffChanged = (entry: Pending) => JSON.stringify(tab26Riff.steps) !== entry.stepsText;

/** The bars chosen in the selectors, from 0; null when they do not form a selection of this riff. */
export function tab31Selection(): BarSelection | null {
  const selection = { first: Number(select('tab31Start')?.value) - 1, last: Number(select('tab31End')?.value) - 1 };
  return tab31ValidSelection(selection, tab26Riff.steps.length) ? selection : null;
}

function drawVariants(): void {
  const list = byId('tab31Variants');
  if (!list) return;
  if (tab31BarCount(tab26Riff.steps.length) === 0) {
    fill(list, [el('p', { class: 'muted', text: 'Crée au moins quatre colonnes pour utiliser les variantes de phrase.' })]);
    return;
  }
  if (!pending) {
    fill(list, [el('p', { class: 'muted', text: 'Choisis les mesures puis crée trois variantes pour les comparer.' })]);
    return;
  }
  const bars = pending.selection.last - pending.selection.first + 1;
  fill(list, pending.variants.map((variant, index) => {
    const { letter, name } = TAB31_VARIANTS[index];
    return el('article', { class: 'tab31-card', attrs: { 'aria-label': 'Variante ' + letter } }, [
      el('h3', { text: 'Variante ' + letter + ' · ' + name }),
      el('p', { class: 'muted', text: sounding(variant) + ' notes · ' + bars + ' mesure(s) · hors sélection intact' }),
      el('div', { class: 'tab26-tools' }, [
        el('button', { text: '▶ Écouter A/B', attrs: { type: 'button', 'aria-label': 'Écouter la variante ' + letter }, on: { click: () => tab31Listen(index) } }),
        el('button', {
          text: '✓ Garder cette variante', attrs: { type: 'button', 'aria-label': 'Garder la variante ' + letter },
          on: { click: () => tab31CommitVariant(index) },
        }),
      ]),
    ]);
  }));
}

function dropVariants(): void {
  if (!pending) return;
  pending = null;
  drawVariants();
}

/** Both selectors list the riff's whole bars; earlier choices stay while they exist, start never after end. */
export function tab31RefreshBars(): void {
  const start = select('tab31Start');
  const end = select('tab31End');
  if (!start || !end) return;
  const count = tab31BarCount(tab26Riff.steps.length);
  const keptStart = Number(start.value) || 1;
  const keptEnd = Number(end.value) || 1;
  for (const control of [start, end]) {
    fill(control, Array.from({ length: count }, (_, i) => el('option', { text: 'Mesure ' + (i + 1), attrs: { value: i + 1 } })));
  }
  if (count) {
    start.value = String(Math.min(keptStart, count));
    end.value = String(Math.max(Number(start.value), Math.min(keptEnd, count)));
  }
  const generate = byId<HTMLButtonElement>('tab31Generate');
  if (generate) generate.disabled = count === 0;
  drawVariants();
}

export function tab31Generate(): void {
  const selection = tab31Selection();
  const refusal = tab31VariantRefusal(selection, tab26Riff.steps.length);
  if (refusal || !selection) return tab31Say(refusal ?? '');
  const settings = tab28Settings();
  if (!settings) return;
  tab26Stop(false);
  const variants = tab31BuildVariants(settings, tab26Riff.steps, selection, expression(), soloRandom.next);
  if (!variants) {
    dropVariants();
    return tab31Say('Variantes impossibles : Impossible de générer trois propositions distinctes dans la tonalité sélectionnée.');
  }
  pending = { variants, selection, stepsText: JSON.stringify(tab26Riff.steps) };
  drawVariants();
  tab31Say('✓ Trois phrases différentes créées. Écoute l’original et chaque variante avec le même accompagnement, puis garde ta préférée.');
}

/** Plays the selection once, as it is (`original`) or with a variant in its place; the riff stays as it is. */
export function tab31Listen(which: 'original' | number): void {
  const selection = pending?.selection ?? tab31Selection();
  if (!selection) return tab31Say('Choisis une sélection et crée trois variantes.');
  const variant = which === 'original' ? null : pending?.variants[which];
  if (which !== 'original' && (!pending || !variant || riffChanged(pending))) {
    return tab31Say('Le solo a changé depuis la génération. Regénère les variantes.');
  }
  const steps = variant ? tab31WithVariant(tab26Riff.steps, selection, variant) : structuredClone(tab26Riff.steps);
  tab26PlayRiff(false, { steps, first: 4 * selection.first, last: 4 * selection.last + 3 });
  tab31Say('♫ Écoute ' + (variant ? 'Variante ' + TAB31_VARIANTS[which as number].letter : 'Original')
    + ' · mêmes BPM et réglages Composer. Rien n’a été modifié dans le riff.');
}

export function tab31CommitVariant(index: number): void {
  const entry = pending;
  const variant = entry?.variants[index];
  if (!entry || !variant) return;
  if (riffChanged(entry)) return tab31Say('Le solo a changé. Génère de nouvelles variantes.');
  const first = 4 * entry.selection.first;
  tab31Edit((sel) => {
    sel.riff.steps = tab31WithVariant(sel.riff.steps, entry.selection, variant);
    sel.step = first;
    sel.string = lowestString(sel.riff.steps[first]);
    return { changed: true };
  });
  tab28Stats();
  tab31Say('✓ Variante ' + TAB31_VARIANTS[index].letter + ' conservée. Les autres mesures sont inchangées. Tu peux Annuler.');
}

/** The selected bars as they are now, for the phrase library. */
export const tab31SelectedOriginal = (selection: BarSelection): TabStep[] =>
  structuredClone(tab31SelectedSteps(tab26Riff.steps, selection));

export function tab31VariantsSetup(): void {
  tab26LinkBounds('tab31Start', 'tab31End');
  byId('tab31Generate')?.addEventListener('click', tab31Generate);
  byId('tab31ListenOriginal')?.addEventListener('click', () => tab31Listen('original'));
  byId('tab31Stop')?.addEventListener('click', () => tab26Stop());
  tab31SnapshotMoved.add(dropVariants);
  // Drawn with the grid, whose first drawing waits for Tab Lab's first showing.
  tab26GridRedrawn.add(tab31RefreshBars);
}
