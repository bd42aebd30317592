// The reference workspace ("Bibliothèque musicale"): tabs, chord search, favourites, and the entry
// that the navigation opens.
import './reference.css';
import { byId, el, fill } from '../core/dom';
import { capoRedraw, notationRedraw, notationRelabel } from '../core/hooks';
import { k46Go, showWorkspace, smoothBehavior } from '../core/navigation';
import { drawIfShown } from '../core/shown-draws';
import { registerEntry } from '../core/workspace-hooks';
import { capo, CAPO_MAX, setCapo } from '../theory/capo';
import { ALL, familyLabel, referenceQualityOrder } from '../theory/chord-catalogue';
import { k49ChordFormat, k49ChordMatches } from '../theory/chord-search';
import type { Chord } from '../theory/chords';
import { favouriteChords } from '../theory/favourites';
import { chordName } from '../theory/names';
import { fillNoteOptions, fillOptions } from '../views/note-options';
import { k47RenderChords, k47RenderDetail, resetVisible, selectChord, wireChords } from './reference-chords';
import { k47RenderScales, scaleTypeOptions, wireScales } from './reference-scales';
import { voicingOptions } from '../theory/voicings';

export type ReferenceTab = 'chords' | 'scales';
export let k47ActiveTab: ReferenceTab = 'chords';

const MAX_SHOWN_RESULTS = 12;

function setTab(tab: ReferenceTab): void {
  k47ActiveTab = tab;
  for (const [id, name] of [['k47TabChords', 'chords'], ['k47TabScales', 'scales']] as const) {
    const button = byId(id);
    button?.setAttribute('aria-pressed', String(tab === name));
    button?.classList.toggle('primary', tab === name);
  }
  for (const [id, name] of [['k47ChordsPanel', 'chords'], ['k496ChordSearchPanel', 'chords'], ['k47ScalesPanel', 'scales']]) {
    const panel = byId(id);
    if (panel) panel.hidden = tab !== name;
  }
}

function showCapo(): void {
  const select = byId<HTMLSelectElement>('k47RefCapo');
  if (select) select.value = String(capo);
}

/**
 * The navigation's entry for `reference` and `library`; `kind` may name a tab. Every way in passes here
 * and draws the whole workspace, so nothing draws it while it is hidden.
 */
export function k47ShowReference(kind?: string): void {
  if (kind === 'chords' || kind === 'scales') setTab(kind);
  showWorkspace('reference');
  showCapo();
  k47RenderChords();
  if (k47ActiveTab === 'scales') k47RenderScales();
  k49RenderFavs();
  k49ShowSearchResults('k49ChordSearch', 'k49ChordResults');
}

function setSelect(id: string, value: string): void {
  const select = byId<HTMLSelectElement>(id);
  if (select) select.value = value;
}

/** Opens the reference on one chord, its filters set so that the chord is listed. */
export function k49GoToChord(chord: Chord): void {
  setTab('chords');
  selectChord(chord);
  setSelect('k47ChordRoot', String(chord.root));
  setSelect('k47ChordQuality', chord.quality);
  const playable = byId<HTMLInputElement>('k47OnlyPlayable');
  if (playable && !voicingOptions(chord).length) playable.checked = false;
  resetVisible();
  k46Go('reference');
  byId('k47ChordDetail')?.scrollIntoView({ behavior: smoothBehavior(), block: 'center' });
}

function resultButton(chord: Chord): HTMLElement {
  const hint = voicingOptions(chord).length ? 'Voir les positions et les notes' : 'Aucun doigté vérifié';
  return el('button', { class: 'k49-result', attrs: { type: 'button' }, on: { click: () => k49GoToChord(chord) } }, [
    el('strong', { text: k49ChordFormat(chord) }),
    el('span', { text: hint }),
  ]);
}

/** Renders the matches of a search field into its result list. */
export function k49ShowSearchResults(fieldId: string, listId: string): void {
  const list = byId(listId);
  if (!list) return;
  list.replaceChildren();
  const text = byId<HTMLInputElement>(fieldId)?.value ?? '';
  if (!text.trim()) return;
  const found = k49ChordMatches(text);
  if (!found.length) {
    fill(list, [el('p', { class: 'muted', text: 'Aucun accord correspondant. Essaie C, Do, Am7, Lam7 ou F#m.' })]);
    return;
  }
  fill(list, found.slice(0, MAX_SHOWN_RESULTS).map(resultButton));
}

export function k49RenderFavs(): void {
  const box = byId('k49Favorites');
  if (!box) return;
  const chords = favouriteChords();
  if (!chords.length) {
    fill(box, [el('p', { class: 'muted', text: 'Aucun favori. Sélectionne un accord dans Bibliothèque et clique sur ☆ Favori.' })]);
    return;
  }
  fill(box, chords.map((chord) =>
    el('button', { class: 'k49-fav', attrs: { type: 'button' }, on: { click: () => k49GoToChord(chord) } }, [`★ ${chordName(chord)}`])));
}

function fillReferenceSelectors(): void {
  fillNoteOptions('k47ChordRoot', [[ALL, 'Toutes les notes']]);
  fillOptions('k47ChordQuality', [[ALL, 'Toutes les familles'], ...referenceQualityOrder().map((q): [string, string] => [q, familyLabel(q)])]);
  fillOptions('k47RefCapo', [['0', 'Sans capodastre'], ...Array.from({ length: CAPO_MAX }, (_, i): [string, string] => [String(i + 1), `Case ${i + 1}`])]);
  fillNoteOptions('k47ScaleRoot');
  fillOptions('k47ScaleType', scaleTypeOptions());
  showCapo();
}

function onCapoChoice(event: Event): void {
  const before = capo;
  selectChord(null);
  setCapo((event.target as HTMLSelectElement).value);
  // An unchanged capo sends no redraw of its own.
  if (capo === before) redrawAll();
}

function redrawAll(): void {
  showCapo();
  k47RenderChords();
  k47RenderScales();
}

/** The names drawn outside the catalogue: the favourites, the search results and the chord's detail. */
function relabel(): void {
  k49RenderFavs();
  k49ShowSearchResults('k49ChordSearch', 'k49ChordResults');
  k47RenderDetail();
}

export function k47Setup(): void {
  fillReferenceSelectors();
  setTab('chords');
  byId('k47TabChords')?.addEventListener('click', () => setTab('chords'));
  byId('k47TabScales')?.addEventListener('click', () => {
    setTab('scales');
    k47RenderScales();
  });
  byId('k47RefCapo')?.addEventListener('change', onCapoChoice);
  wireChords(k49RenderFavs);
  wireScales();
  registerEntry('reference', k47ShowReference);
  const redrawShown = () => drawIfShown('reference', redrawAll);
  capoRedraw.add(redrawShown);
  notationRedraw.add(redrawShown);
  notationRelabel.add(() => drawIfShown('reference', relabel));
}

/** The search field; the favourites are drawn with the reference. The home page wires its own search. */
export function k49Setup(): void {
  byId('k49ChordSearch')?.addEventListener('input', () => k49ShowSearchResults('k49ChordSearch', 'k49ChordResults'));
}
