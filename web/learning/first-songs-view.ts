// "Mes premières chansons": the song pages' view and the strummed accompaniment on the audio clock.
import './first-songs.css';
import { audio } from '../audio/context';
import { registerPlayerStop, stop } from '../audio/players';
import { prepareGuitarNote } from '../audio/guitar';
import { browserTimers, type Loop } from '../audio/scheduler';
import { createGuitarNote } from '../audio/strokes';
import { playTimeline } from '../audio/timeline';
import { prepareVoices } from '../audio/voice-prep';
import { composerProgression, composerStatus, loadProgression } from '../composer/public';
import { byId, confirmAction, el, fill, inEnglish, statusLine } from '../core/dom';
import { setMarkup } from '../core/markup';
import { showWorkspace, workspaceShown } from '../core/navigation';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { registerEnter, registerStop, runStop } from '../core/workspace-hooks';
import { capo, setCapo } from '../theory/capo';
import { k482MiniNeck } from '../theory/mini-neck';
import { k499RiffSetup } from './first-riff-view';
import { isTernary, K499_SONGS, songChord, type ChordKey, type FirstSong } from './first-songs-data';
import {
  beatsText, cleanSongsRecord, composerEntries, readTempoField, shapeMidi, songById, SONGS_KEY, soundingTonic,
  stepPart, strumPlan, type SongsRecord,
} from './first-songs-model';

registerCleaner(SONGS_KEY, cleanSongsRecord);

const say = statusLine('k499SongStatus');
const CAPO_CHANGED = 'Capodastre changé : relance l’exercice pour retrouver la tonalité correcte.';
const STORAGE_REFUSED = 'Stockage local indisponible : pense à exporter une sauvegarde.';

let record: SongsRecord = cleanSongsRecord(null);
const STRUM_GAP = 0.019;
const STRUM_LEVEL = 0.056;
const CHORD_LEAD = 0.02;

let playback: Loop | null = null;
let playingSong: FirstSong | null = null;

const pageShown = (): boolean => workspaceShown('firstsongs') && document.visibilityState !== 'hidden';

export function k499CurrentSong(): FirstSong {
  return songById(record.selected);
}

function store(): boolean {
  return writeStored(SONGS_KEY, record);
}

/** The notes of one strum of the song's chord from `start`, lowest string first. */
function strumNotes(song: FirstSong, key: ChordKey, start: number): { midi: number; when: number }[] {
  return shapeMidi(songChord(song, key).frets, song.capo).map((midi, i) => ({ midi, when: start + i * STRUM_GAP }));
}

function strum(ctx: BaseAudioContext, song: FirstSong, key: ChordKey, start: number): void {
  for (const note of strumNotes(song, key, start)) createGuitarNote(ctx, note.midi, note.when, STRUM_LEVEL);
}

/** Strums one chord of the selected song, lowest string first, once its notes are made. */
export function k499PlaySongChord(key: ChordKey): void {
  const song = k499CurrentSong();
  setCapo(song.capo);
  const ctx = audio();
  if (!ctx) return;
  for (const note of strumNotes(song, key, 0)) prepareGuitarNote(ctx, note.midi);
  strum(ctx, song, key, ctx.currentTime + CHORD_LEAD);
}

export function k499SongStop(silent = false): void {
  playback?.cancel();
  playback = null;
  playingSong = null;
  const play = byId<HTMLButtonElement>('k499SongPlay');
  if (play) play.disabled = false;
  if (!silent) say('■ Lecture arrêtée. Tu peux recommencer quand tu veux.');
}

function showStep(step: number): void {
  const song = k499CurrentSong();
  const [key] = song.sequence[step] ?? song.sequence[0]!;
  const chord = songChord(song, key);
  const diagram = byId('k499SongDiagram');
  if (diagram) setMarkup(diagram, k482MiniNeck(chord.frets, { fingers: [...chord.fingers], barre: null }, { label: chord.name, capo: song.capo }));
  const hint = byId('k499SongHint');
  if (hint) {
    hint.textContent = chord.hint + (song.capo > 0
      ? ' · Les numéros à gauche du diagramme sont les cases réelles : case 3 après le capo = case 4 sur la guitare.'
      : ' · Position de base sans capodastre.');
  }
  byId('k499SongChords')?.querySelectorAll('button').forEach((button, i) => button.setAttribute('aria-pressed', String(i === step)));
}

/** Whether the accompaniment may go on: its page shown and the song's capo kept. */
function mayGoOn(song: FirstSong): boolean {
  if (!pageShown()) {
    k499SongStop(true);
    return false;
  }
  if (capo !== song.capo) {
    k499SongStop(true);
    say(CAPO_CHANGED);
    return false;
  }
  return true;
}

/** The song's strums on the context's clock, pass after pass while "loop" is ticked; each chord shown as it sounds. */
function playSong(ctx: BaseAudioContext, song: FirstSong, tempo: number): Loop {
  const plan = strumPlan(song, tempo);
  const cues = plan.strums.map((cue) => ({ ...cue, key: song.sequence[cue.step]![0], time: cue.ms / 1000 }));
  // The notes first, then the start time: their synthesis takes time.
  const notes = cues.flatMap(({ key, time }) => strumNotes(song, key, time)).map(({ midi, when }) => ({ midi, time: when }));
  const preparing = prepareVoices(ctx, notes, browserTimers);
  return playTimeline({
    clock: ctx,
    cues,
    length: plan.endMs / 1000,
    sound: ({ key }, when) => strum(ctx, song, key, when),
    reached: ({ step, first, key }) => {
      if (!first) return;
      showStep(step);
      say(`♫ ${stepPart(song, step)} · ${key} · ${beatsText(song, song.sequence[step]![1], ' pulsations ternaires')} · ${tempo} BPM`);
    },
    check: () => mayGoOn(song),
    again: () => !!byId<HTMLInputElement>('k499Loop')?.checked && pageShown(),
    ended: () => {
      k499SongStop(true);
      say('✓ Accompagnement terminé. Recommence ou marque le morceau comme travaillé.');
    },
    preparing,
    timers: browserTimers,
  });
}

export function k499SongPlay(): void {
  k499SongStop(true);
  runStop('firstRiffPlayback');
  const song = k499CurrentSong();
  setCapo(song.capo);
  stop();
  const ctx = audio();
  if (!ctx) {
    say('Audio indisponible sur cet appareil.');
    return;
  }
  playingSong = song;
  const play = byId<HTMLButtonElement>('k499SongPlay');
  if (play) play.disabled = true;
  playback = playSong(ctx, song, record.tempo);
}

function chooseSong(id: string): void {
  if (id === record.selected) return;
  k499SongStop(true);
  record.tempos[record.selected] = record.tempo;
  record.selected = songById(id).id;
  record.tempo = record.tempos[record.selected]!;
  store();
  k499RenderSongs();
}

/** Opens the songs page on one song (the Academy's song lesson opens the one without capo). */
export function k499OpenSong(id: string): void {
  chooseSong(id);
  showWorkspace('firstsongs');
}

function renderChoices(song: FirstSong): void {
  const choices = K499_SONGS.map((entry) => {
    const worked = record.practiced.includes(entry.id) ? ' · ✓ travaillé' : '';
    return el('button', {
      class: 'k499-choice',
      attrs: { type: 'button', 'aria-pressed': String(entry === song) },
      on: { click: () => chooseSong(entry.id) },
    }, [
      el('strong', { text: entry.name, attrs: { lang: 'en' } }),
      el('span', { text: `${entry.artist} · ${entry.capo > 0 ? `Capo case ${entry.capo}` : 'Sans capo'}` }),
      el('small', { text: entry.chords.join(' · ') + worked }),
    ]);
  });
  fill(byId('k499SongChoices')!, choices);
}

function setText(id: string, text: string): void {
  const node = byId(id);
  if (node) node.textContent = text;
}

export function k499RenderSongs(): void {
  const song = k499CurrentSong();
  setCapo(song.capo);
  renderChoices(song);
  const capoText = song.capo > 0 ? `capo case ${song.capo}` : 'sans capo';
  fill(byId('k499SongSummary')!, [inEnglish(song.name), ` · ${capoText}`]);
  setText('k499SongIntro', song.intro);
  byId('k499CapoTip')!.hidden = song.capo === 0;
  setText('k499SongLevel', `COUPLET DÉBUTANT · ${song.capo > 0 ? `CAPO CASE ${song.capo} · ` : 'SANS CAPO · '}${song.meter}`);
  setText('k499SongName', song.name);
  setText('k499SongArtist', `${song.artist} · ${song.detail}`);
  const worked = record.practiced.includes(song.id);
  const badge = byId('k499SongBadge')!;
  badge.textContent = worked ? '✓ Déjà travaillé' : 'À découvrir';
  badge.classList.toggle('k499-done', worked);
  setText('k499TempoLabel', isTernary(song) ? 'Tempo (pulsations ternaires/min)' : 'Tempo (BPM)');
  byId<HTMLInputElement>('k499Tempo')!.value = String(record.tempo);
  byId<HTMLInputElement>('k499Loop')!.checked = record.loop;
  setText('k499SongCaveat', song.caveat);
  fill(byId('k499SongChords')!, song.sequence.map(([key, beats], step) => {
    const part = stepPart(song, step);
    const length = beatsText(song, beats);
    return el('button', {
      class: 'k499-step',
      attrs: { type: 'button', 'aria-label': `${key}, ${part} · ${length}`, 'aria-pressed': 'false' },
      on: { click: () => { showStep(step); k499PlaySongChord(key); } },
    }, [el('strong', { text: key }), ' ', el('small', { text: `${part} · ${length}` })]);
  }));
  showStep(0);
  say(song.capo > 0
    ? 'Capo en case 1 : écoute d’abord le couplet en 12/8, puis essaie les mêmes formes.'
    : 'Écoute les deux phrases, puis joue les mêmes changements sans capo.');
}

function changeTempo(field: HTMLInputElement): void {
  const tempo = readTempoField(field.value, k499CurrentSong());
  field.value = String(tempo);
  record.tempo = tempo;
  record.tempos[record.selected] = tempo;
  store();
  if (playingSong) k499SongStop();
}

function sendToComposer(): void {
  const song = k499CurrentSong();
  if (composerProgression().length > 0 && !confirmAction(
    `Remplacer la progression actuelle de Composer par « ${song.name} » ? Enregistre-la auparavant si tu souhaites la garder.`,
  )) return;
  k499SongStop(true);
  stop();
  setCapo(song.capo);
  loadProgression({ tonic: soundingTonic(song), mode: song.mode, entries: composerEntries(song), tempo: record.tempo });
  showWorkspace('studio');
  // The title is read in English, the sentence around it in French.
  composerStatus(['✓ ', inEnglish(song.name), ` importé : hauteur réelle et capo ${song.capo} conservés.${isTernary(song)
    ? ' Les accords durent 4 pulsations par mesure ; Composer ne reproduit pas ici les subdivisions ternaires du 12/8.'
    : ''}`]);
}

function markWorked(): void {
  const song = k499CurrentSong();
  if (!record.practiced.includes(song.id)) record.practiced.push(song.id);
  const saved = store();
  k499RenderSongs();
  say(saved
    ? '✓ Bravo ! Ce morceau est marqué comme travaillé, sans prétendre vérifier ta guitare au microphone.'
    : STORAGE_REFUSED);
}

export function k499SongsSetup(): void {
  record = readStored(SONGS_KEY, cleanSongsRecord, cleanSongsRecord(null));
  byId('k499SongPlay')?.addEventListener('click', k499SongPlay);
  byId('k499SongStop')?.addEventListener('click', () => k499SongStop());
  byId('k499SongCompose')?.addEventListener('click', sendToComposer);
  byId('k499SongMark')?.addEventListener('click', markWorked);
  byId<HTMLInputElement>('k499Tempo')?.addEventListener('change', (event) => changeTempo(event.target as HTMLInputElement));
  byId<HTMLInputElement>('k499Loop')?.addEventListener('change', (event) => {
    record.loop = (event.target as HTMLInputElement).checked;
    store();
  });
  registerStop('firstSongsPlayback', () => k499SongStop(true));
  registerEnter('firstsongs', () => {
    const panel = byId<HTMLDetailsElement>('k499SongPanel');
    if (panel) panel.open = true;
    k499RenderSongs();
  });
  // The global stop (another player, a capo change, quitting) ends the accompaniment at once.
  registerPlayerStop(() => {
    const song = playingSong;
    if (!song) return;
    k499SongStop(true);
    queueMicrotask(() => {
      if (capo !== song.capo) say(CAPO_CHANGED);
    });
  });
  const hide = () => {
    if (document.visibilityState === 'hidden') k499SongStop(true);
  };
  document.addEventListener('visibilitychange', hide);
  window.addEventListener('pagehide', () => k499SongStop(true));
  // Drawn on every entry.
  k499RiffSetup();
}
