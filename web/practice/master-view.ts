// The Guitar Master workspace: picking model, barre stages, dexterity run and goals, each in its tab.
import './master.css';
import { playChord } from '../audio/chord-preview';
import { midiHz } from '../audio/midi';
import { playFreq } from '../audio/voices';
import { composerProgression, composerStatus } from '../composer/public';
import { LESSONS } from '../theory/lessons';
import { byId, el, fill, statusLine } from '../core/dom';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { setMarkup } from '../core/markup';
import { k46Go, showWorkspace } from '../core/navigation';
import { drawWhenShown } from '../core/shown-draws';
import { readStored } from '../core/storage';
import { registerEntry, registerStop } from '../core/workspace-hooks';
import { capo } from '../theory/capo';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { fretting } from '../theory/fretting';
import { chordName } from '../theory/names';
import { k49NotationText } from '../theory/notation-text';
import { getPositionIndex, voicing } from '../theory/positions';
import { k34FirstChord } from '../theory/timed';
import { voicingOptions } from '../theory/voicings';
import { TUNER_NOTES } from '../theory/pitch-names';
import {
  MASTER24_BARRES, MASTER24_DEX_LEVELS, MASTER24_DEX_NOTES, MASTER24_GOAL_COUNT, MASTER24_PATHS, MASTER24_PATTERNS,
  master24DexNotes, master24DexStart, master24PickingSequence, masterPattern, type PickNote,
} from './master-model';
import { master24Play, master24Stop } from './master-player';
import {
  emptyMaster, master24Clean, master24Save, MASTER24_KEY, withGoal, withSession, type MasterRecord, type MasterSessionType,
} from './master-store';

const TABS = ['picking', 'barre', 'dex', 'path'] as const;
type MasterTab = (typeof TABS)[number];
const PANELS: Record<MasterTab, string> = { picking: 'master24Picking', barre: 'master24Barre', dex: 'master24Dex', path: 'master24Path' };

const BARRE_STAGES: readonly (readonly [string, string])[] = [
  ['Index seul', 'Place l’index à proximité de la frette, légèrement sur le côté, sans crispation.'],
  ['Accord complet', 'Place les autres doigts, vérifie le pouce derrière le manche et respire.'],
  ['Vérification', 'Joue les cordes non barrées séparément : elles doivent sonner sans frise.'],
];

export let master24State: MasterRecord = emptyMaster();
let tab: MasterTab = 'picking';
let barreStage = 0;
let dexDone = 0;

const pickStatus = statusLine('master24PickStatus');
const barreStatus = statusLine('master24BarreStatus');
const dexStatus = statusLine('master24DexStatus');

const selectValue = (id: string): string => byId<HTMLSelectElement>(id)?.value ?? '';

const NOT_SAVED = 'Non enregistré : l’espace local du navigateur est indisponible.';

/** Adds a session; false (and nothing claimed) when the record could not be written. */
function record(type: MasterSessionType, detail: string): boolean {
  master24State = withSession(master24State, type, detail, new Date().toISOString());
  const saved = master24Save(master24State);
  renderCounters();
  return saved;
}

function renderCounters(): void {
  const set = (id: string, text: string) => { const node = byId(id); if (node) node.textContent = text; };
  set('master24Sessions', String(master24State.sessions.length));
  set('master24Runs', String(master24State.dex));
  set('master24Goals', master24State.goals.length + ' / ' + MASTER24_GOAL_COUNT);
}

// Picking

function pickingChord(): Chord {
  const index = Number(selectValue('master24Chord'));
  if (index >= 0 && LESSONS[index]) return LESSONS[index];
  const first = k34FirstChord(composerProgression());
  return first && 'root' in first ? { root: first.root, quality: first.quality } : LESSONS[0];
}

function pickingSequence(): PickNote[] {
  const pattern = masterPattern(selectValue('master24Pattern'));
  return master24PickingSequence(voicing(pickingChord()), pattern.fingers, pattern.key === 'alternating', capo);
}

function bpm(): number {
  return Number(byId<HTMLInputElement>('master24Bpm')?.value) || 76;
}

function renderPicking(): void {
  const chord = pickingChord();
  const sequence = pickingSequence();
  const name = byId('master24PickName');
  if (name) name.textContent = chordName(chord);
  const drawing = byId('master24PickDiagram');
  if (drawing) setMarkup(drawing, diagram(chord));
  const info = byId('master24PickInfo');
  if (info) {
    info.textContent = sequence.length
      ? 'Position ' + (getPositionIndex(chord) + 1) + ' · ' + (capo ? 'capodastre case ' + capo : 'sans capodastre') + ' · corde basse indiquée par P'
      : 'Pas de position vérifiée pour cet accord. Choisis un autre accord.';
  }
  const cells = byId('master24PickCells');
  if (cells) {
    fill(cells, sequence.map((note) => el('li', { attrs: { 'data-step': note.step } }, [el('strong', { text: note.finger }), 'corde ' + (6 - note.string)])));
  }
  const play = byId<HTMLButtonElement>('master24Play');
  if (play) play.disabled = sequence.length === 0;
  const label = byId('master24BpmLabel');
  if (label) label.textContent = 'Tempo : ' + bpm() + ' BPM';
}

function markCell(step: number | null): void {
  for (const cell of byId('master24PickCells')?.children ?? []) {
    cell.classList.toggle('active', step !== null && (cell as HTMLElement).dataset.step === String(step));
  }
}

function playModel(): void {
  const started = master24Play(pickingSequence(), bpm(), {
    status: pickStatus,
    mark: (note, bar) => {
      markCell(note.step);
      pickStatus('▶ ' + bar + '/2 · ' + note.finger + ' sur la corde ' + (6 - note.string) + ' — reproduis le geste à ton rythme.');
    },
    stopped: (done) => {
      const play = byId<HTMLButtonElement>('master24Play');
      if (play) play.disabled = pickingSequence().length === 0;
      markCell(null);
      if (done) pickStatus('✓ Modèle terminé. Recommence puis indique quand tu as pratiqué.');
    },
  });
  const play = byId<HTMLButtonElement>('master24Play');
  if (started && play) play.disabled = true;
}

function stopAndRedraw(): void {
  master24Stop();
  renderPicking();
}

// Barre chords

function barreChoice(): (typeof MASTER24_BARRES)[number] {
  return MASTER24_BARRES[Number(selectValue('master24BarreChord'))] ?? MASTER24_BARRES[0];
}

function renderBarre(): void {
  const chosen = barreChoice();
  const options = voicingOptions(chosen);
  const found = options.findIndex((position) => fretting(position.shape)?.barre);
  const index = found >= 0 ? found : 0;
  const position = options[index];
  const name = byId('master24BarreName');
  if (name) name.textContent = chosen.label;
  const drawing = byId('master24BarreDiagram');
  if (drawing) setMarkup(drawing, diagram(chosen, index));
  const info = byId('master24BarreInfo');
  if (info) {
    info.textContent = 'Index vers la case ' + ((position?.lowest || 1) + capo) + ' · '
      + (capo ? 'capodastre ' + capo : 'sans capo') + (position ? ' · ' + position.label : '');
  }
  const [stageName, guide] = BARRE_STAGES[barreStage];
  const stage = byId('master24BarreStage');
  if (stage) stage.textContent = 'Étape ' + (barreStage + 1) + ' / 3 · ' + stageName;
  const guideLine = byId('master24BarreGuide');
  if (guideLine) guideLine.textContent = guide;
  const next = byId('master24BarreNext');
  if (next) next.textContent = barreStage === 2 ? '✓ Terminer ce barré' : '✓ Étape suivante';
}

function barreNext(): void {
  if (barreStage < 2) {
    barreStage++;
    barreStatus('Étape validée par toi. Ne force jamais sur la main.');
  } else {
    const { label } = barreChoice();
    barreStage = 0;
    barreStatus(record('barre', label) ? '✓ ' + label + ' travaillé et ajouté à ton historique.' : NOT_SAVED);
  }
  renderBarre();
}

function barreRestart(): void {
  barreStage = 0;
  renderBarre();
}

// Dexterity

function dexStart(): number {
  const input = byId<HTMLInputElement>('master24DexFret');
  const start = master24DexStart(input?.value ?? '', capo);
  if (input) input.value = String(start);
  return start;
}

function dexNotes() {
  return master24DexNotes(selectValue('master24DexPattern') || '1234', dexStart());
}

function renderDex(): void {
  const notes = dexNotes();
  const finished = dexDone >= MASTER24_DEX_NOTES;
  const current = notes[Math.min(dexDone, notes.length - 1)];
  const set = (id: string, text: string) => { const node = byId(id); if (node) node.textContent = text; };
  set('master24DexNote', finished ? '✓ Terminé' : TUNER_NOTES[current.midi % 12]);
  set('master24DexWhere', finished ? '24 notes parcourues — bravo !' : 'Corde ' + (6 - current.string) + ' · case ' + current.fret + ' · doigt ' + current.finger);
  set('master24DexCount', 'Notes jouées : ' + dexDone + ' / ' + MASTER24_DEX_NOTES);
  const bar = byId<HTMLProgressElement>('master24DexBar');
  if (bar) bar.value = dexDone;
  for (const id of ['master24DexHear', 'master24DexNext']) {
    const button = byId<HTMLButtonElement>(id);
    if (button) button.disabled = finished;
  }
}

function dexRestart(): void {
  dexDone = 0;
  renderDex();
}

function dexHear(duration: number): void {
  const note = dexNotes()[dexDone];
  if (note) playFreq(midiHz(note.midi), 0, duration);
}

function dexNext(): void {
  if (dexDone >= MASTER24_DEX_NOTES) return;
  dexHear(0.22);
  dexDone++;
  if (dexDone === MASTER24_DEX_NOTES) {
    master24State = { ...master24State, dex: Math.min(99999, master24State.dex + 1) };
    const saved = record('dex', 'Doigtés ' + (selectValue('master24DexPattern') || '1234'));
    dexStatus(saved ? '✓ Parcours complet ajouté au carnet Guitar Master.' : NOT_SAVED);
  } else {
    dexStatus('Bien ! Garde un mouvement souple, puis joue la prochaine note.');
  }
  renderDex();
}

// Goals

function renderPath(): void {
  const cards = byId('master24PathCards');
  if (!cards) return;
  fill(cards, MASTER24_PATHS.map(({ level, goals }, l) =>
    el('article', {}, [
      el('h3', { text: l + 1 + '. ' + level }),
      ...goals.map((goal, g) => {
        const number = l * 3 + g;
        const text = k49NotationText(goal);
        const box = el('input', {
          attrs: { type: 'checkbox', 'aria-label': 'Objectif : ' + text, 'data-goal': number, checked: master24State.goals.includes(number) },
          on: {
            change: (event) => {
              master24State = withGoal(master24State, number, (event.target as HTMLInputElement).checked);
              statusLine('master24PathStatus')(master24Save(master24State) ? '' : NOT_SAVED);
              renderCounters();
            },
          },
        });
        return el('label', {}, [box, el('span', { text })]);
      }),
      el('p', { text: 'Objectifs déclarés par toi, non vérifiés au microphone.' }),
    ])));
}

// Tabs

const RENDER: Record<MasterTab, () => void> = { picking: renderPicking, barre: renderBarre, dex: renderDex, path: renderPath };

function markTab(name?: string): void {
  master24Stop();
  tab = TABS.includes(name as MasterTab) ? (name as MasterTab) : 'picking';
  for (const each of TABS) {
    const panel = byId(PANELS[each]);
    if (panel) panel.hidden = each !== tab;
  }
  for (const button of document.querySelectorAll<HTMLElement>('[data-master-tab]')) {
    const selected = button.dataset.masterTab === tab;
    button.setAttribute('aria-selected', String(selected));
    button.tabIndex = selected ? 0 : -1;
  }
}

export function master24Select(name?: string): void {
  markTab(name);
  RENDER[tab]();
}

const redraw = () => RENDER[tab]();

/** Shows the workspace on `name`, or on the tab last chosen; asked before the showing, the tab is drawn once. */
export function master24Show(name?: string): void {
  markTab(name ?? tab);
  drawWhenShown('master', redraw);
  showWorkspace('master');
}

function onTabKey(event: KeyboardEvent): void {
  const at = TABS.indexOf(tab);
  const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
  if (!step) return;
  event.preventDefault();
  master24Select(TABS[(at + step + TABS.length) % TABS.length]);
  byId('master24Tab' + tab[0].toUpperCase() + tab.slice(1))?.focus();
}

function fillSelectors(): void {
  const chords = byId<HTMLSelectElement>('master24Chord');
  if (chords) {
    const index = chords.selectedIndex;
    fill(chords, [
      el('option', { text: 'Premier accord du Studio', attrs: { value: -1 } }),
      ...LESSONS.map((lesson, i) => el('option', { text: lesson.label, attrs: { value: i } })),
    ]);
    chords.selectedIndex = index >= 0 ? index : 1;
  }
  const options = (id: string, items: readonly (readonly [string | number, string])[]) => {
    const select = byId<HTMLSelectElement>(id);
    if (select) fill(select, items.map(([value, text]) => el('option', { text, attrs: { value } })));
  };
  options('master24Pattern', MASTER24_PATTERNS.map((p) => [p.key, p.label] as const));
  options('master24BarreChord', MASTER24_BARRES.map((b, i) => [i, b.label] as const));
  options('master24DexPattern', MASTER24_DEX_LEVELS.map((d) => [d.key, d.label] as const));
}

function on(id: string, type: string, fn: () => void): void {
  byId(id)?.addEventListener(type, fn);
}

export function master24Setup(): void {
  master24State = readStored(MASTER24_KEY, master24Clean, emptyMaster());
  fillSelectors();
  for (const button of document.querySelectorAll<HTMLElement>('[data-master-tab]')) {
    button.addEventListener('click', () => master24Select(button.dataset.masterTab));
    button.addEventListener('keydown', onTabKey);
  }
  on('master24Chord', 'change', stopAndRedraw);
  on('master24Pattern', 'change', stopAndRedraw);
  on('master24Bpm', 'input', renderPicking);
  on('master24Play', 'click', playModel);
  on('master24StopBtn', 'click', () => {
    master24Stop();
    pickStatus('■ Lecture arrêtée.');
  });
  on('master24PickDone', 'click', () => {
    const pattern = masterPattern(selectValue('master24Pattern'));
    const saved = record('picking', chordName(pickingChord()) + ' · ' + pattern.key + ' · ' + bpm() + ' BPM');
    pickStatus(saved ? '✓ Séance ajoutée. Passe au motif suivant quand tu te sens à l’aise.' : NOT_SAVED);
  });
  on('master24UseProg', 'click', () => {
    master24Stop();
    showWorkspace('studio');
    composerStatus(['Retrouve tes accords et ton accompagnement dans Composer.']);
  });
  on('master24BarreChord', 'change', barreRestart);
  on('master24BarreNext', 'click', barreNext);
  on('master24BarreHear', 'click', () => playChord(barreChoice()));
  on('master24BarreReset', 'click', barreRestart);
  on('master24DexPattern', 'change', dexRestart);
  on('master24DexFret', 'change', dexRestart);
  on('master24DexHear', 'click', () => dexHear(0.3));
  on('master24DexNext', 'click', dexNext);
  on('master24DexReset', 'click', () => {
    dexRestart();
    dexStatus('Nouveau parcours prêt.');
  });
  on('master24Backup', 'click', () => k46Go('backup'));
  registerStop('masterPlayback', master24Stop);
  registerEntry('master', master24Show);
  window.addEventListener('pagehide', master24Stop);
  const redrawShown = () => drawWhenShown('master', redraw);
  notationRedraw.add(redrawShown);
  capoRedraw.add(redrawShown);
  renderCounters();
  markTab('picking');
  drawWhenShown('master', redraw);
}
