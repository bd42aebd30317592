// The song panel: section selectors and cards, the plan, playback with its live display, the text
// sheet and the song's project files. Titles and labels only ever reach the page as text.
import './song.css';
import { exportAccompanimentMidi } from '../audio/midi-export';
import { stop } from '../audio/players';
import { playbackSettings } from '../audio/playback-settings';
import { sectionLabels } from '../audio/rhythm-texts';
import { playArrangement, transport, transportHooks, type TransportMark } from '../audio/transport';
import { byId, el, fill } from '../core/dom';
import { drawIfShown } from '../core/shown-draws';
import { notationRedraw } from '../core/hooks';
import { type ChordOrRest } from '../theory/chords';
import { mode } from '../theory/key-state';
import { chordName } from '../theory/names';
import { triads } from '../theory/scales';
import { k33Chord, k33DurLabel } from '../theory/timed';
import { songPanel } from './coach-view';
import { defaultBeats } from './controls';
import { fileDownload } from '../core/file-download';
import { loadJSON, saveSongJSON, songStatus } from './project-actions';
import { songHasEntries, songSheet } from './song-sheet';
import { songLiveFraction, songLiveTexts, type LiveItem } from './song-live';
import {
  activeSongKeys,
  isSongKey,
  SONG_LABELS,
  SONG_MAX_PASSAGES,
  SONG_MAX_VERSES,
  songBorrows,
  songEffectiveChords,
  songQueue,
  songTemplate,
  songWithNewVerse,
  songPlanMoved,
  type SongKey,
} from '../theory/song-model';
import {
  selectSongSection,
  setSongPlan,
  setSongSection,
  setSongStructure,
  setSongTitle,
  songChanged,
  songPlan,
  songSections,
  songSelected,
  songTitle,
  songVerseCount,
} from './song-state';
import { announceComposerChange, prog, setProg } from './state';

/** Queue index and passage shown by the live display, −1 when idle. */
export let songLiveIndex = -1;
export let songLivePassage = -1;
/** How many passages the playing plan had when it started. */
let livePassages = 0;

const PLAN_CHANGED = 'Structure mise à jour. Clique sur « Sauvegarder la chanson » pour conserver cet ordre.';

sectionLabels.song = (section) => (isSongKey(section) ? SONG_LABELS[section] : undefined);

function setText(id: string, text: string): void {
  const node = byId(id);
  if (node) node.textContent = text;
}

const names = (entries: readonly ChordOrRest[]) => entries.map(chordName).join(' · ');

/** `wanted` forces the shown value; otherwise the current one stays while still active. */
function fillSelector(id: string, keys: readonly SongKey[], wanted?: SongKey): void {
  const select = byId<HTMLSelectElement>(id);
  if (!select) return;
  const keep = wanted ?? (keys.includes(select.value as SongKey) ? select.value : 'couplet');
  fill(select, keys.map((key) => el('option', { text: SONG_LABELS[key], attrs: { value: key } })));
  select.value = keep;
}

function sectionCard(key: SongKey): HTMLElement {
  const own = songSections[key];
  const borrows = songBorrows(songSections, key);
  const n = own.length;
  const count = `${n} accord${n > 1 ? 's' : ''}${borrows ? ' · reprend Couplet 1' : ''}`;
  const chords = n ? names(own) : borrows ? `Par défaut : ${names(songSections.couplet)}` : 'Aucun accord enregistré';
  const select = () => {
    selectSongSection(key);
    renderSong();
    songStatus(`${SONG_LABELS[key]} sélectionné : crée sa progression et enregistre-la.`);
  };
  return el(
    'div',
    {
      class: `song-slot k36-slot-button${key === songSelected ? ' k36-selected' : ''}`,
      attrs: { role: 'button', tabindex: 0, 'aria-pressed': String(key === songSelected), 'data-section': key },
      on: {
        click: select,
        keydown: (event) => {
          if (event.key !== 'Enter' && event.key !== ' ') return;
          event.preventDefault();
          select();
        },
      },
    },
    [el('strong', { text: SONG_LABELS[key] }), el('span', { class: 'song-slot-count', text: count }), el('span', { class: 'song-slot-chords', text: chords })],
  );
}

function planChange(plan: SongKey[]): void {
  setSongPlan(plan);
  renderSong();
  songStatus(PLAN_CHANGED);
}

function planButton(text: string, title: string, disabled: boolean, run: () => void): HTMLElement {
  return el('button', { text, attrs: { type: 'button', title, 'aria-label': title, disabled }, on: { click: run } });
}

function planRow(key: SongKey, index: number): HTMLElement {
  const label = SONG_LABELS[key];
  return el('li', { class: 'k36-step', attrs: { 'data-passage': index } }, [
    el('span', { text: `${index + 1}. ${label}${songBorrows(songSections, key) ? ' ↩ 1' : ''}` }),
    planButton('↑', `Monter ${label}`, index === 0, () => planChange(songPlanMoved(songPlan, index, -1))),
    planButton('↓', `Descendre ${label}`, index === songPlan.length - 1, () => planChange(songPlanMoved(songPlan, index, 1))),
    planButton('✕', `Retirer ${label} de la chanson`, false, () => planChange(songPlan.filter((_, i) => i !== index))),
  ]);
}

export function renderSong(): void {
  const active = activeSongKeys(songVerseCount);
  // The working section follows a card click or a new verse, not only the selector itself.
  fillSelector('songSection', active, songSelected);
  fillSelector('songPlanChoose', active);
  const title = byId<HTMLInputElement>('songTitle');
  if (title && title.value !== songTitle) title.value = songTitle;
  const slots = byId('songSlots');
  if (slots) fill(slots, active.map(sectionCard));
  const list = byId('songPlanList');
  if (list) {
    fill(list, songPlan.length ? songPlan.map(planRow) : [el('li', { class: 'muted', text: 'Structure vide : ajoute un couplet, un refrain ou un pont.' })]);
  }
  markPlaying();
}

/** Puts the template of the selected section into the editor. */
export function templateSection(): void {
  const degrees = triads();
  const beats = defaultBeats();
  stop();
  setProg(songTemplate(mode, songSelected).map((i) => ({ root: degrees[i].root, quality: degrees[i].quality, beats })));
  announceComposerChange('reset');
  songStatus(`Proposition créée pour ${SONG_LABELS[songSelected]}. Écoute-la ou modifie-la avant de l’enregistrer.`);
}

export function saveSection(): void {
  if (!prog.length) {
    songStatus('Ajoute d’abord des accords dans « Mes progressions ».');
    return;
  }
  setSongSection(songSelected, prog.map((entry) => k33Chord(entry)));
  renderSong();
  songStatus(`${SONG_LABELS[songSelected]} enregistré : ${prog.length} accords ou silences. Clique sur « Sauvegarder la chanson » pour le conserver.`);
}

export function loadSection(): void {
  const entries = songEffectiveChords(songSections, songSelected);
  if (!entries.length) {
    songStatus('Cette section est vide. Compose des accords puis enregistre-la.');
    return;
  }
  const borrowed = songBorrows(songSections, songSelected);
  stop();
  setProg(entries);
  announceComposerChange('reset');
  songStatus(`${SONG_LABELS[songSelected]}${borrowed ? ' (copie du Couplet 1)' : ''} chargé dans le Studio.`);
}

export function songAddVerse(): void {
  const next = songWithNewVerse({ verseCount: songVerseCount, plan: songPlan });
  if (!next) {
    songStatus(`Maximum de ${SONG_MAX_VERSES} couplets par chanson.`);
    return;
  }
  setSongStructure(next.structure);
  selectSongSection(next.added);
  renderSong();
  songStatus(`${SONG_LABELS[next.added]} créé. Compose puis enregistre sa progression.`);
}

export function songPlanAdd(): void {
  if (songPlan.length >= SONG_MAX_PASSAGES) {
    songStatus('Maximum de 24 passages dans une chanson.');
    return;
  }
  const chosen = byId<HTMLSelectElement>('songPlanChoose')?.value;
  planChange([...songPlan, isSongKey(chosen) ? chosen : 'couplet']);
}

export function playWholeSong(): void {
  const queue = songQueue(songSections, songPlan);
  if (!queue.length) {
    songStatus('Enregistre au moins une section pour écouter la chanson.');
    return;
  }
  const plan = [...songPlan];
  // The transport's first tick already shows the first entry, with this count.
  livePassages = plan.length;
  if (!playArrangement(queue, 'song')) return;
  const stopButton = byId<HTMLButtonElement>('songStop');
  if (stopButton) stopButton.disabled = false;
  const heard = plan.filter((key) => songEffectiveChords(songSections, key).length).map((key) => SONG_LABELS[key]);
  songStatus(`▶ Chanson en cours : ${heard.join(' → ')}. L’accord joué est affiché ci-dessus ; utilise « Arrêter » pour stopper la lecture.`);
}

/** The passage row and the section card of what is playing. */
function markPlaying(): void {
  const item = songLiveIndex >= 0 ? (transport?.queue[songLiveIndex] as LiveItem | undefined) : undefined;
  for (const row of byId('songPlanList')?.querySelectorAll<HTMLElement>('.k36-step') ?? []) {
    // A row edited away from the playing section is no longer the one playing.
    const on = item !== undefined && Number(row.dataset.passage) === songLivePassage && songPlan[songLivePassage] === item.section;
    row.classList.toggle('k38-passage-playing', on);
    if (on) row.setAttribute('aria-current', 'step');
    else row.removeAttribute('aria-current');
  }
  for (const card of byId('songSlots')?.querySelectorAll<HTMLElement>('.song-slot') ?? []) {
    card.classList.toggle('k38-section-playing', item !== undefined && card.dataset.section === item.section);
  }
}

function chip(item: LiveItem, index: number, length: number): HTMLElement {
  return el('span', { class: 'k38-chord-chip', text: chordName(item.chord as ChordOrRest), attrs: { title: k33DurLabel(length), 'data-index': index } });
}

/** Called on every transport tick while the song plays. */
export function songUpdateLive(mark: TransportMark): void {
  const t = mark.transport;
  if (t.source !== 'song') return;
  const queue = t.queue as readonly LiveItem[];
  const item = queue[mark.index];
  const range = t.ranges[mark.index];
  if (!item || !range) return;
  const passage = Number(item.passage);
  if (passage !== songLivePassage) {
    songLivePassage = passage;
    const strip = byId('songNowChords');
    if (strip) {
      fill(strip, t.ranges.filter((r) => Number(queue[r.index].passage) === passage).map((r) => chip(queue[r.index], r.index, r.end - r.start)));
    }
  }
  if (mark.index !== songLiveIndex) {
    songLiveIndex = mark.index;
    const texts = songLiveTexts(queue, mark.index, range.end - range.start, livePassages, t.settings.drums && t.settings.drumsDuringRests);
    byId('songNow')?.classList.toggle('k38-rest', texts.rest);
    setText('songNowSection', texts.section);
    setText('songNowChord', texts.chord);
    setText('songNowNumber', texts.number);
    setText('songNowDuration', texts.duration);
    setText('songNowNext', texts.next);
    for (const node of byId('songNowChords')?.querySelectorAll<HTMLElement>('.k38-chord-chip') ?? []) {
      node.classList.toggle('k38-active', Number(node.dataset.index) === mark.index);
    }
    markPlaying();
  }
  showProgress(songLiveFraction(range.start, range.end, mark.elapsed) * 100);
}

function showProgress(percent: number): void {
  const bar = byId('songNowBar');
  if (bar) bar.style.width = `${percent.toFixed(1)}%`;
  byId('songNowProgress')?.setAttribute('aria-valuenow', String(Math.round(percent)));
}

function showLive(section: string, chord: string, number: string, duration: string): void {
  setText('songNowSection', section);
  setText('songNowChord', chord);
  setText('songNowNumber', number);
  setText('songNowDuration', duration);
  setText('songNowNext', 'Prochain accord : —');
}

export function songResetLive(): void {
  songLiveIndex = -1;
  songLivePassage = -1;
  byId('songNow')?.classList.remove('k38-rest');
  showLive('Prêt à écouter', '—', 'Clique sur « Écouter la chanson ».', 'Les accords et les silences s’afficheront ici en temps réel.');
  const strip = byId('songNowChords');
  if (strip) fill(strip, []);
  showProgress(0);
  const stopButton = byId<HTMLButtonElement>('songStop');
  if (stopButton) stopButton.disabled = true;
  markPlaying();
}

export function songFinishLive(): void {
  showLive('✓ Chanson terminée', '✓', 'Tous les passages ont été joués.', 'Prêt pour une nouvelle écoute.');
  songStatus('✓ Lecture de la chanson terminée.');
}

export function exportSong(): void {
  if (!songHasEntries(songSections, songPlan)) {
    songStatus('Enregistre un couplet, un refrain ou un pont avant l’export.');
    return;
  }
  fileDownload('ma_chanson_vonka.txt', songSheet(songTitle, songSections, songPlan, playbackSettings().tempo, playbackSettings().style), 'text/plain;charset=utf-8');
  songStatus('Export texte de tous les couplets et de la structure effectué.');
}

function on(id: string, type: string, run: (event: Event) => void): void {
  byId(id)?.addEventListener(type, run);
}

export function setupSongPanel(): void {
  on('songTitle', 'input', (event) => setSongTitle((event.target as HTMLInputElement).value));
  on('songSection', 'change', (event) => {
    selectSongSection((event.target as HTMLSelectElement).value as SongKey);
    renderSong();
  });
  on('songAddVerse', 'click', songAddVerse);
  on('songSuggestTemplate', 'click', templateSection);
  on('songSaveSection', 'click', saveSection);
  on('songLoadSection', 'click', loadSection);
  on('songPlanAdd', 'click', songPlanAdd);
  on('songPlay', 'click', playWholeSong);
  on('songStop', 'click', () => stop());
  on('songExport', 'click', exportSong);
  on('songSaveJson', 'click', saveSongJSON);
  on('songSaveMidi', 'click', () => exportAccompanimentMidi('song', songStatus));
  on('songOpenJson', 'click', () => byId('songOpenFile')?.click());
  on('songOpenFile', 'change', (event) => {
    const input = event.target as HTMLInputElement;
    const file = input.files?.[0];
    input.value = '';
    if (file) void loadJSON(file, true);
  });
  transportHooks.ticked.add(songUpdateLive);
  transportHooks.stopped.add((source) => {
    if (source === 'song') songResetLive();
  });
  transportHooks.ended.add((source) => {
    if (source === 'song') songFinishLive();
  });
  // The studio redraws the song with its other views on every entry.
  const redraw = () => drawIfShown('studio', renderSong);
  songChanged.add(redraw);
  notationRedraw.add(redraw);
  songResetLive();
  // Drawn with the coach (renderCoach), itself drawn with the rest of the studio.
}

songPanel.setup = setupSongPanel;
songPanel.render = renderSong;
