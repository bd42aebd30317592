// The reference's chords tab: filters, catalogue cards and the detail of the selected chord.
import { playChord } from '../audio/chord-preview';
import { composerStatus } from '../composer/public';
import { byId, el, fill, statusLine } from '../core/dom';
import { setMarkup, tag } from '../core/markup';
import { showWorkspace, smoothBehavior } from '../core/navigation';
import { ALL, catalogue, countLine, positionCountText, sameChord, type CatalogueItem } from '../theory/chord-catalogue';
import { chordExplanation, chordSubLine, positionInfo } from '../theory/chord-detail-text';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { isFavourite, toggleFavourite } from '../theory/favourites';
import { chordName } from '../theory/names';
import { setPositionIndex } from '../theory/positions';
import { referenceLinks } from '../theory/reference-links';
import { voicingOptions } from '../theory/voicings';

const PAGE = 12;
const NARROW = '(max-width: 760px)';

export let k47Selected: Chord | null = null;
export let k47Position = 0;
export let k47Visible = PAGE;

const writeStatus = statusLine('k47ChordStatus');

function value(id: string, fallback: string): string {
  return byId<HTMLSelectElement>(id)?.value ?? fallback;
}

function filters() {
  return {
    root: value('k47ChordRoot', ALL),
    quality: value('k47ChordQuality', ALL),
    onlyPlayable: byId<HTMLInputElement>('k47OnlyPlayable')?.checked ?? true,
  };
}

/** A chord typed with a flat (Mib) stays named with it while it is the selection. */
export function selectChord(chord: Chord | null): void {
  k47Selected = chord ? { root: chord.root, quality: chord.quality, ...(chord.flat ? { flat: true } : {}) } : null;
  k47Position = 0;
}

export function resetVisible(): void {
  k47Visible = PAGE;
}

function card(item: CatalogueItem): HTMLElement {
  return el(
    'button',
    {
      class: 'k47-card',
      attrs: { type: 'button', 'aria-pressed': String(sameChord(item.chord, k47Selected)) },
      on: { click: (event) => pickCard(item.chord, event.currentTarget as HTMLElement) },
    },
    [el('strong', { text: chordName(item.chord) }), el('span', { text: positionCountText(item.positions) })],
  );
}

function pickCard(chord: Chord, picked: HTMLElement): void {
  selectChord(chord);
  for (const node of document.querySelectorAll<HTMLElement>('#k47ChordCards .k47-card')) {
    node.setAttribute('aria-pressed', String(node === picked));
  }
  k47RenderDetail();
  if (window.matchMedia(NARROW).matches) byId('k47ChordDetail')?.scrollIntoView({ behavior: smoothBehavior(), block: 'start' });
}

export function k47RenderChords(): void {
  const list = catalogue(filters());
  const count = byId('k47ChordCount');
  if (count) count.textContent = countLine(list);
  if (!list.items.some((item) => sameChord(item.chord, k47Selected))) selectChord(list.items[0]?.chord ?? null);
  const cards = byId('k47ChordCards');
  if (cards) fill(cards, list.items.slice(0, k47Visible).map(card));
  const more = byId('k47MoreChords');
  if (more) more.hidden = list.items.length <= k47Visible;
  k47RenderDetail();
}

function showMore(): void {
  const shown = k47Visible;
  k47Visible += PAGE;
  k47RenderChords();
  // Keyboard users land on the first new card instead of losing their place.
  document.querySelectorAll<HTMLElement>('#k47ChordCards .k47-card')[shown]?.focus();
}

function setDisabled(id: string, disabled: boolean): void {
  const button = byId<HTMLButtonElement>(id);
  if (button) button.disabled = disabled;
}

function renderFavouriteButton(): void {
  const button = byId('k49FavoriteToggle');
  if (!button) return;
  const chord = k47Selected;
  const on = !!chord && isFavourite(chord);
  button.textContent = !chord ? '☆ Favori' : on ? '★ Retirer des favoris' : '☆ Ajouter aux favoris';
  button.setAttribute('aria-pressed', String(on));
  (button as HTMLButtonElement).disabled = !chord;
}

function renderExplanation(): void {
  const box = byId('k49ChordExplanation');
  if (!box) return;
  if (!k47Selected) box.hidden = true;
  if (!box.hidden && k47Selected) box.textContent = chordExplanation(k47Selected);
  byId('k49ChordInfo')?.setAttribute('aria-expanded', String(!box.hidden));
}

export function k47RenderDetail(): void {
  const chord = k47Selected;
  const positions = chord ? voicingOptions(chord) : [];
  k47Position = positions.length ? ((k47Position % positions.length) + positions.length) % positions.length : 0;
  const title = byId('k47ChordName');
  if (title) title.textContent = chord ? chordName(chord) : 'Aucun accord pour ce filtre';
  const sub = byId('k47ChordSub');
  if (sub) sub.textContent = chord ? chordSubLine(chord) : '';
  const picture = byId('k47ChordDiagram');
  if (picture) {
    setMarkup(picture, !chord ? tag('span') : positions.length ? diagram(chord, k47Position)
      : tag('p', { class: 'note' }, 'Aucun doigté complet vérifié. Utilise Guitar Lab pour construire ton propre doigté.'));
  }
  const info = byId('k47PositionInfo');
  if (info) info.textContent = chord ? positionInfo(positions, k47Position) : '';
  setDisabled('k47PosPrev', positions.length < 2);
  setDisabled('k47PosNext', positions.length < 2);
  setDisabled('k47ChordPlay', !positions.length);
  setDisabled('k47ChordToComposer', !positions.length);
  const toComposer = byId('k47ChordToComposer');
  if (toComposer) toComposer.hidden = !referenceLinks.addToComposer;
  setDisabled('k49ChordInfo', !chord);
  renderFavouriteButton();
  renderExplanation();
}

function stepPosition(step: number): void {
  k47Position += step;
  k47RenderDetail();
}

function play(): void {
  if (!k47Selected) return;
  setPositionIndex(k47Selected, k47Position);
  playChord(k47Selected);
}

function addToComposer(): void {
  const add = referenceLinks.addToComposer;
  const chord = k47Selected;
  if (!add || !chord) return;
  setPositionIndex(chord, k47Position);
  const added = add(chord);
  showWorkspace('studio');
  if (added) composerStatus([`${chordName(chord)} ajouté depuis la bibliothèque.`]);
}

function toggleSelectedFavourite(onChange: () => void): void {
  if (!k47Selected) return;
  const saved = toggleFavourite(k47Selected);
  writeStatus(saved ? '' : 'Favori non enregistré : le stockage de cet appareil refuse l’écriture.');
  onChange();
  renderFavouriteButton();
}

function toggleExplanation(): void {
  const box = byId('k49ChordExplanation');
  if (!box || !k47Selected) return;
  box.hidden = !box.hidden;
  renderExplanation();
}

/** Filter changes start over: 12 cards, no selection (the first card takes it), first position. */
function onFilterChange(): void {
  resetVisible();
  selectChord(null);
  k47RenderChords();
}

export function wireChords(onFavouritesChange: () => void): void {
  for (const id of ['k47ChordRoot', 'k47ChordQuality', 'k47OnlyPlayable']) byId(id)?.addEventListener('change', onFilterChange);
  byId('k47MoreChords')?.addEventListener('click', showMore);
  byId('k47PosPrev')?.addEventListener('click', () => stepPosition(-1));
  byId('k47PosNext')?.addEventListener('click', () => stepPosition(1));
  byId('k47ChordPlay')?.addEventListener('click', play);
  byId('k47ChordDiagram')?.addEventListener('click', play);
  byId('k47ChordToComposer')?.addEventListener('click', addToComposer);
  byId('k49FavoriteToggle')?.addEventListener('click', () => toggleSelectedFavourite(onFavouritesChange));
  byId('k49ChordInfo')?.addEventListener('click', toggleExplanation);
}
