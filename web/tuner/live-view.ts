// Guitar Live: the notes view and the exercise inside the tuner workspace, fed by the tuner's pitches.
import './live.css';
import { byId, el, fill } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { drawIfShown } from '../core/shown-draws';
import { registerEnter } from '../core/workspace-hooks';
import { WORKSPACE_IDS, type TunerMode } from '../core/workspace-table';
import { inNotation, k482English, k482French } from '../theory/names';
import { k484NoteLabel } from '../theory/neck-model';
import { k484PlayMidi } from '../views/neck-player';
import { k484LeftHanded, neckRedraw } from '../theory/neck-state';
import { k482Notation } from '../theory/notation';
import {
  drawTarget, EMPTY_HISTORY, exerciseCandidates, exerciseStep, LIVE45_FRET_COUNT, live45HistoryPush, live45Positions,
  liveCentsText, NEW_EXERCISE, positionsText, type Exercise, type ExerciseLevel,
} from './live-model';
import { tunerHz, tunerMidi, tunerOctave } from '../theory/pitch-names';
import { idleListeners, pitchListeners } from './pitch-listeners';
import { liveStatus, microphone, tunerSettingsState, tunerStart, tunerStop } from './tuner-state';
import { tunerChange } from './tuner-view';
import { cleanTunerSettings, stringNumber, tuningNotes } from './tunings';
import { nameStartingWith } from '../core/accessible-name';
import { workspaceShown } from '../core/navigation';

export type Live45Mode = 'tuner' | 'notes' | 'practice';

let live45Mode: Live45Mode = 'tuner';
let history = EMPTY_HISTORY;
let exercise: Exercise = NEW_EXERCISE;
let level: ExerciseLevel = 'open';
/** The note last heard, marked on the neck until the pitch goes idle. */
let heard: number | null = null;
/** A touched cell's description holds the position line until the next real reading. */
let cellDescribed = false;

const now = (): number => performance.now();

function setText(id: string, text: string): void {
  const node = byId(id);
  if (node) node.textContent = text;
}

function currentTuning(): readonly number[] {
  return tuningNotes(tunerSettingsState.tuning);
}

/** "Mi2 (E2)" in both notations. */
export function live45PitchLabel(midi: number): string {
  return k484NoteLabel(midi);
}

/** The compact name a neck cell holds: the letter in both notations. */
function cellName(midi: number): string {
  return inNotation(k482French(midi), k482English(midi), k482Notation, k482English(midi));
}

export function live45DrawFretboard(): void {
  const table = byId<HTMLTableElement>('live45Fretboard');
  if (!table) return;
  const frets = Array.from({ length: LIVE45_FRET_COUNT + 1 }, (_, f) => f);
  if (k484LeftHanded) frets.reverse();
  const tuning = currentTuning();
  const target = live45Mode === 'practice' ? exercise.target : null;
  const head = el('thead', {}, [el('tr', {}, [
    el('th', { text: 'Corde / case', attrs: { scope: 'col' } }),
    ...frets.map((f) => el('th', { text: f === 0 ? 'À vide' : String(f), attrs: { scope: 'col' } })),
  ])]);
  // Corde 1, the highest string, on top as in a tablature.
  const rows = tuning.map((open, string) => el('tr', {}, [
    el('th', { text: `${stringNumber(string)} · ${cellName(open)}${tunerOctave(open)}`, attrs: { scope: 'row' } }),
    ...frets.map((fret) => {
      const midi = open + fret;
      const label = live45PitchLabel(midi);
      const classes = ['live45-cell', midi === heard ? 'heard' : '', midi === target ? 'target' : ''].filter(Boolean).join(' ');
      return el('td', { class: fret === 0 ? 'live45-open' : '' }, [el('button', {
        class: classes,
        text: cellName(midi),
        attrs: { type: 'button', 'aria-label': nameStartingWith(cellName(midi), `${label}, corde ${stringNumber(string)}, case ${fret}`) },
        on: { click: () => {
          k484PlayMidi(midi);
          cellDescribed = true;
          setText('live45Position', `${label} · ${tunerHz(midi).toFixed(1)} Hz · corde ${stringNumber(string)} · case ${fret}.`);
        } },
      })]);
    }),
  ])).reverse();
  table.classList.toggle('left-handed', k484LeftHanded);
  fill(table, [el('caption', { text: 'Manche interactif — positions possibles' }), head, el('tbody', {}, rows)]);
}

function drawHistory(): void {
  const list = byId('live45History');
  if (!list) return;
  fill(list, history.labels.length
    ? history.labels.map((label) => el('li', { class: 'live45-chip', text: label }))
    : [el('li', { class: 'live45-empty', text: 'Aucune note détectée.' })]);
}

function drawExercise(): void {
  setText('live45Target', exercise.target === null ? '—' : live45PitchLabel(exercise.target));
  setText('live45Score', String(exercise.score));
}

export function live45NewTarget(): void {
  const tuning = currentTuning();
  const target = drawTarget(exerciseCandidates(level, tuning), exercise.target, tuning, Math.random);
  exercise = { ...exercise, target, hold: 0 };
  drawExercise();
  setText('live45PracticeFeedback', 'Joue la note indiquée puis tiens-la un instant.');
  live45DrawFretboard();
}

function liveModeStatus(): void {
  liveStatus(microphone.running ? 'Micro actif · joue une note seule.' : 'Micro désactivé · clique sur Activer le microphone.');
}

export function live45Switch(mode: string): void {
  live45Mode = mode === 'notes' || mode === 'practice' ? mode : 'tuner';
  const live = live45Mode !== 'tuner';
  byId(WORKSPACE_IDS.tuner)?.classList.toggle('live45-active', live);
  const columns = byId('tunerColumns');
  if (columns) columns.hidden = live;
  const panel = byId('live45Panel');
  if (panel) panel.hidden = !live;
  for (const node of document.querySelectorAll<HTMLElement>('.live45-practice')) node.hidden = live45Mode !== 'practice';
  setText('live45Title', live45Mode === 'practice' ? 'Exercice · joue la bonne note' : 'Écoute des notes en direct');
  for (const button of document.querySelectorAll<HTMLElement>('[data-live45-mode]')) {
    button.setAttribute('aria-pressed', String(button.dataset.live45Mode === live45Mode));
  }
  if (live45Mode === 'practice' && exercise.target === null) live45NewTarget();
  const list = byId<HTMLSelectElement>('live45Tuning');
  if (list) list.value = tunerSettingsState.tuning;
  // The fretboard shows in the live modes only: the tuner mode leaves it to the next switch.
  if (live) {
    live45DrawFretboard();
    liveModeStatus();
  } else if (workspaceShown('tuner') && !microphone.running && !microphone.starting) void tunerStart();
}

export function live45RenderPitch(hz: number): void {
  if (live45Mode === 'tuner') return;
  const m = tunerMidi(hz, tunerSettingsState.a4);
  const note = Math.round(m);
  const cents = (m - note) * 100;
  const label = live45PitchLabel(note);
  setText('live45Note', label);
  setText('live45Freq', `${hz.toFixed(1)} Hz`);
  setText('live45Cents', liveCentsText(cents));
  setText('live45Position', positionsText(live45Positions(note, currentTuning())));
  cellDescribed = false;
  heard = note;
  const at = now();
  history = live45HistoryPush(history, note, label, at);
  drawHistory();
  if (live45Mode !== 'practice') {
    live45DrawFretboard();
    return;
  }
  const step = exerciseStep(exercise, note, cents, at);
  exercise = step.exercise;
  if (step.outcome === 'scored') {
    live45NewTarget();
    setText('live45PracticeFeedback', '✓ Bonne note ! Continue avec la suivante.');
    return;
  }
  live45DrawFretboard();
  if (step.outcome === 'wrong' && exercise.target !== null) {
    setText('live45PracticeFeedback', `Tu joues ${label}. Cherche ${live45PitchLabel(exercise.target)}.`);
  } else if (step.outcome === 'holding') {
    setText('live45PracticeFeedback', 'Bonne hauteur · maintiens la note…');
  }
}

export function live45Idle(): void {
  if (live45Mode === 'tuner') return;
  setText('live45Note', '—');
  setText('live45Freq', '— Hz');
  setText('live45Cents', 'En attente d’une note');
  if (!cellDescribed) setText('live45Position', 'Joue une seule note, sans accompagnement.');
  exercise = { ...exercise, hold: 0 };
  // Idle comes with every silent frame: the neck is rebuilt only when its mark goes, so a cell
  // being touched or focused stays in place.
  if (heard === null) return;
  heard = null;
  live45DrawFretboard();
}

function wireControls(): void {
  for (const button of document.querySelectorAll<HTMLElement>('[data-live45-mode]')) {
    button.addEventListener('click', () => live45Switch(button.dataset.live45Mode ?? 'tuner'));
  }
  const tuning = byId<HTMLSelectElement>('live45Tuning');
  tuning?.addEventListener('change', () => {
    tunerChange({ tuning: cleanTunerSettings({ tuning: tuning.value }).tuning });
    live45DrawFretboard();
    if (live45Mode === 'practice') live45NewTarget();
  });
  byId('live45Start')?.addEventListener('click', () => void tunerStart());
  byId('live45Stop')?.addEventListener('click', () => tunerStop(true));
  const levelSelect = byId<HTMLSelectElement>('live45Level');
  levelSelect?.addEventListener('change', () => {
    level = levelSelect.value === 'frets' ? 'frets' : 'open';
    exercise = { ...exercise, score: 0 };
    live45NewTarget();
  });
  byId('live45NewTarget')?.addEventListener('click', live45NewTarget);
  byId('live45Reset')?.addEventListener('click', () => {
    exercise = { ...exercise, score: 0 };
    live45NewTarget();
  });
}

export function live45Setup(): void {
  wireControls();
  pitchListeners.register('live45RenderPitch', live45RenderPitch);
  idleListeners.register('live45Idle', live45Idle);
  registerEnter('tuner', (mode: TunerMode) => live45Switch(mode));
  // The tuner's entry draws the fretboard in the live modes.
  const redraw = () => drawIfShown('tuner', live45DrawFretboard);
  notationRedraw.add(redraw);
  neckRedraw.add(redraw);
  live45Switch('tuner');
}
