// The songwriter workspace: title and author, the section cards, the project buttons, playback and
// the live preview. Every change is stored at once; user text only ever reaches the page as text.
import './songwriter.css';
import { registerExportSource } from '../audio/export-sources';
import { stop } from '../audio/players';
import { sectionLabels } from '../audio/rhythm-texts';
import { playArrangement, transportHooks } from '../audio/transport';
import { chooseProjectFile, composerProgression, composerSong, onComposerKeyChange, saveJSON } from '../composer/public';
import { C } from '../core/config';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { hostPresent } from '../core/host-bridge';
import { songFileName } from '../core/project-slug';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { readStored } from '../core/storage';
import { showWorkspace } from '../core/navigation';
import { drawIfShown, drawWhenShown } from '../core/shown-draws';
import { registerEnter } from '../core/workspace-hooks';
import { chordName } from '../theory/names';
import { triads } from '../theory/scales';
import { k33Display } from '../theory/timed';
import { swPrint } from './songwriter-print';
import {
  swCleanChords, swCreate, swSectionHeading, swTypeLabel, SW_AUTHOR_MAX, SW_LYRICS_MAX, SW_MAX_REPEAT, SW_MAX_SECTIONS,
  SW_NAME_MAX, SW_TITLE_MAX, SW_TYPES, type SwSection,
} from './songwriter-record';
import { swAddExample, swDuplicate, swImportComposer, swMove, swSongQueue, type SwQueueItem } from './songwriter-sections';
import { swComposePreview } from './songwriter-sheet';
import { wireStage } from './songwriter-stage';
import { chordProSetup } from './chordpro-view';
import { connectSongwriterView, songwriter, swPersist, swRestore, SW_KEY } from './songwriter-state';
import { swInsertIndex, swInsertTag } from './songwriter-tags';

export { swPersist, swRestore } from './songwriter-state';
export { swCreate } from './songwriter-record';
export { swChordFromLabel } from './songwriter-labels';

const FULL = 'Maximum : 32 sections.';

export const swStatus = statusLine('swStatus');

sectionLabels.songwriter = swTypeLabel;

export function swQueue(): SwQueueItem[] {
  return swSongQueue(songwriter);
}

/** Redraws the sheet; nothing before the theory data is loaded. */
export function swPreview(): void {
  const target = byId('swPreview');
  if (target && C) swComposePreview(target, songwriter);
}

/** Stores the song, then redraws the cards and the sheet; `message` goes first so a refused save shows. */
function commit(message?: string): void {
  if (message) swStatus(message);
  swPersist();
  swRender();
}

/** Stores a field's change and redraws only the sheet, so the card being typed in keeps its focus. */
function fieldChanged(): void {
  swPersist();
  swPreview();
}

const gridEntry = (entry: SwSection['chords'][number]) => `${chordName(entry)} (${k33Display(entry.beats)}t)`;

function gridLine(section: SwSection): string {
  return `Grille : ${section.chords.length ? section.chords.map(gridEntry).join(' · ') : 'aucun accord — utilise « Accords du Studio »'}`;
}

function insertChord(section: SwSection, box: HTMLTextAreaElement): void {
  if (section.chords.length === 0) return swStatus('Ajoute d’abord une grille depuis Composer.');
  const start = box.selectionStart ?? box.value.length;
  const end = box.selectionEnd ?? start;
  const name = chordName(section.chords[swInsertIndex(box.value, start, section.chords.length)]);
  const result = swInsertTag(box.value, start, end, name);
  box.value = result.lyrics.slice(0, SW_LYRICS_MAX);
  box.setSelectionRange(result.cursor, result.cursor);
  box.dispatchEvent(new Event('input', { bubbles: true }));
  box.focus();
  swStatus(`Accord ${name} placé devant le mot suivant.`);
}

function removeSection(section: SwSection): void {
  if (!confirmAction(`Retirer la section « ${swSectionHeading(section)} » ? Ses paroles et sa grille d’accords seront perdues.`)) return;
  songwriter.sections = songwriter.sections.filter((s) => s !== section);
  commit(`Section « ${swSectionHeading(section)} » retirée.`);
}

function studioChords(section: SwSection): void {
  if (composerProgression().length === 0) return swStatus('Crée d’abord une progression dans Composer.');
  section.chords = swCleanChords(composerProgression());
  commit('Les accords du Studio ont été copiés dans cette section.');
}

function toolButton(text: string, label: string, run: () => void, title = label): HTMLButtonElement {
  return el('button', { text, attrs: { type: 'button', title, 'aria-label': label }, on: { click: run } });
}

function sectionCard(section: SwSection, index: number): HTMLElement {
  const position = `section ${index + 1}`;
  const typeSelect = el(
    'select',
    { attrs: { 'aria-label': 'Type de section' }, on: { change: () => { section.type = typeSelect.value as SwSection['type']; fieldChanged(); } } },
    Object.entries(SW_TYPES).map(([key, label]) => el('option', { text: label, attrs: { value: key } })),
  );
  typeSelect.value = section.type;
  const nameInput = el('input', {
    attrs: { type: 'text', maxlength: SW_NAME_MAX, placeholder: 'Ex. Couplet 2' },
    on: { input: () => { section.title = nameInput.value.slice(0, SW_NAME_MAX); fieldChanged(); } },
  });
  nameInput.value = section.title;
  const repeatSelect = el(
    'select',
    { on: { change: () => { section.repeat = Number(repeatSelect.value); fieldChanged(); } } },
    Array.from({ length: SW_MAX_REPEAT }, (_, i) => el('option', { text: `×${i + 1}`, attrs: { value: i + 1 } })),
  );
  repeatSelect.value = String(section.repeat);
  const lyrics = el('textarea', {
    attrs: { rows: 5, maxlength: SW_LYRICS_MAX, placeholder: '[Lam]Je cherche encore le [Fa]chemin\n[Do]À travers la [Sol]nuit', spellcheck: 'true' },
    on: { input: () => { section.lyrics = lyrics.value.slice(0, SW_LYRICS_MAX); fieldChanged(); } },
  });
  lyrics.value = section.lyrics;
  return el('div', { class: 'sw-card', attrs: { role: 'listitem', 'aria-label': `Section ${index + 1}`, 'data-section': index } }, [
    el('div', { class: 'sw-card-row' }, [
      el('label', {}, ['Section ', typeSelect]),
      el('label', { class: 'sw-card-name' }, ['Nom (facultatif) ', nameInput]),
      el('label', {}, ['Répétitions ', repeatSelect]),
    ]),
    el('div', { class: 'sw-card-tools' }, [
      toolButton('↑', `Monter la ${position}`, () => swMove(songwriter, index, -1) && commit(), 'Monter'),
      toolButton('↓', `Descendre la ${position}`, () => swMove(songwriter, index, 1) && commit(), 'Descendre'),
      toolButton('⧉ Dupliquer', `Dupliquer la ${position}`, () => (swDuplicate(songwriter, index) ? commit() : swStatus(FULL))),
      toolButton('✕ Retirer', `Retirer la ${position}`, () => removeSection(section)),
      toolButton('↓ Accords du Studio', `Accords du Studio dans la ${position}`, () => studioChords(section)),
      toolButton('✎ Insérer les accords', `Insérer les accords dans la ${position}`, () => insertChord(section, lyrics)),
    ]),
    el('p', { class: 'sw-grid', text: gridLine(section) }),
    el('label', { class: 'sw-lyrics' }, ['Paroles et accords intégrés', lyrics]),
  ]);
}

function drawCards(): void {
  const list = byId('swSectionList');
  if (!list || !C) return;
  for (const [id, value] of [['swTitle', songwriter.title], ['swAuthor', songwriter.author]] as const) {
    const input = byId<HTMLInputElement>(id);
    if (input && input.value !== value) input.value = value;
  }
  fill(
    list,
    songwriter.sections.length
      ? songwriter.sections.map(sectionCard)
      : [el('p', { class: 'muted', text: 'Aucune section. Clique sur « Nouvelle section ».' })],
  );
}

/** The fields, the cards and the sheet; while the songwriter is hidden the cards wait for its showing, whose entry draws the sheet. */
export function swRender(): void {
  drawWhenShown('writer', drawCards);
  drawIfShown('writer', swPreview);
}

function addSection(): void {
  if (songwriter.sections.length >= SW_MAX_SECTIONS) return swStatus(FULL);
  songwriter.sections.push(swCreate('couplet'));
  commit();
}

/**
 * Another feature's chords as a new couplet: saved, shown, then `done` said unless the write was refused
 * (that is already said on the status line). False when the song is full.
 */
export function appendCouplet(chords: readonly unknown[], done: string): boolean {
  if (songwriter.sections.length >= SW_MAX_SECTIONS) return false;
  songwriter.sections.push(swCreate('couplet', chords));
  const saved = swPersist();
  swRender();
  showWorkspace('writer');
  if (saved) swStatus(done);
  return true;
}

function addExample(): void {
  if (!swAddExample(songwriter, triads(), chordName)) return swStatus('Nombre maximal de sections atteint.');
  commit('Trois sections d’exemple ajoutées : tu peux modifier chaque mot et chaque accord.');
}

function importComposer(): void {
  const { sections, plan } = composerSong();
  const count = swImportComposer(songwriter, sections, plan);
  if (count === 0) return swStatus('Aucune section enregistrée dans Composer.');
  commit(`${count} passage(s) importé(s) dans l’ordre depuis Composer. Les différents couplets sont conservés.`);
}

/** True while the songwriter hands its queue over, so that a refusal lands on its own line. */
let requesting = false;

function play(): void {
  const queue = swQueue();
  if (queue.length === 0) return swStatus('Importe des accords depuis Composer avant de lancer la lecture.');
  requesting = true;
  try {
    if (playArrangement(queue, 'songwriter')) {
      swStatus(`▶ Lecture de la chanson : ${queue.length} accords, avec les rythmiques du Studio.`);
    }
  } finally {
    requesting = false;
  }
}

function saveProject(): void {
  saveJSON();
  swStatus(
    hostPresent()
      ? 'Choisis un emplacement pour enregistrer le projet JSON.'
      : 'Projet JSON exporté avec paroles, structure et accords.',
  );
}

function wireText(id: string, max: number, store: (value: string) => void): void {
  const input = byId<HTMLInputElement>(id);
  input?.addEventListener('input', () => {
    store(input.value.slice(0, max));
    fieldChanged();
  });
}

export function swInitialize(): void {
  registerExportSource('songwriter', {
    queue: () => swSongQueue(songwriter),
    title: () => songwriter.title,
    midiName: () => songFileName(songwriter.title, 'mid'),
  });
  wireText('swTitle', SW_TITLE_MAX, (value) => (songwriter.title = value));
  wireText('swAuthor', SW_AUTHOR_MAX, (value) => (songwriter.author = value));
  byId('swAddSection')?.addEventListener('click', addSection);
  byId('swSeed')?.addEventListener('click', addExample);
  byId('swImportLegacy')?.addEventListener('click', importComposer);
  byId('swSave')?.addEventListener('click', saveProject);
  byId('swOpen')?.addEventListener('click', chooseProjectFile);
  chordProSetup(swStatus);
  byId('swPlay')?.addEventListener('click', play);
  byId('swStop')?.addEventListener('click', () => {
    stop();
    swStatus('■ Lecture arrêtée.');
  });
  byId('swPrint')?.addEventListener('click', () => swPrint(swStatus));
  wireStage();
  transportHooks.message.add((message) => requesting && swStatus(message));
  connectSongwriterView(swStatus, swRender);
  notationRedraw.add(swRender);
  onComposerKeyChange(swRender);
  capoRedraw.add(() => drawIfShown('writer', swPreview));
  registerEnter('writer', swPreview);
  swRestore(readStored<unknown>(SW_KEY, (raw) => raw, undefined));
}
