// The interactive note workshop: find a note on the neck, play it into the microphone, or walk a scale.
import './workshops.css';
import { byId, confirmAction, el, fill } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { names } from '../theory/names';
import { k484NoteLabel, noteSign } from '../theory/neck-model';
import { k484PlayMidi } from '../views/neck-player';
import { mod } from '../theory/pitch';
import { listenToPitches } from '../tuner/public';
import { tunerHz, tunerMidi } from '../theory/pitch-names';
import { hearing, listenWith, micButtons, micOwner, releaseMic, type MicTexts } from './workshop-microphone';
import { toneLine } from '../core/tone-line';
import { stopWhenLeft, workshopShown } from './workshop-panels';
import { k485DrawNeck } from './workshop-neck';
import {
  K485_FIND_GOAL, K485_KEY, K485_MODES, K485_SCALES, K485_STABLE_NEEDED, k485Clean, k485Defaults, k485Expected, k485Hear,
  k485ModelMidi, k485Mute, k485NewTask, k485Next, k485Touch, k485Win, positionMidi, stringNumber,
  type K485Mode, type K485Position, type K485Record, type K485ScaleKey, type K485Task,
} from './workshop-model';

registerCleaner(K485_KEY, k485Clean);

let record: K485Record = k485Defaults();
let task: K485Task = k485NewTask('find');
let showNames = false;
const mic = micOwner('k485MicStart', 'k485MicStop');

const say = toneLine('k485Status');

const MODE_TEXTS: Record<K485Mode, string> = {
  find: 'Touche une position correspondant à la note affichée.',
  mic: 'Active le micro et joue une note seule.',
  scale: 'Suis les notes dorées de la gamme dans l’ordre.',
};

const noteWithOctave = (p: K485Position): string => k484NoteLabel(positionMidi(p));
const place = (p: K485Position): string => `corde ${stringNumber(p)}, case ${p.fret}`;

function store(): void {
  // A refused write leaves the scores for this session only.
  writeStored(K485_KEY, record);
}

function win(): void {
  record = k485Win(record);
  store();
}


/** Ends this workshop's listening, and the shared microphone if it was this workshop's. */
export function k485StopMic(): boolean {
  task.count = 0;
  return releaseMic(mic);
}

const MIC_TEXTS: MicTexts = {
  busy: 'Arrête d’abord le microphone d’un autre exercice Academy.',
  asking: 'Demande d’autorisation Android / navigateur…',
  failed: 'Impossible d’activer le micro. Vérifie les autorisations.',
  unavailable: 'Microphone indisponible : vérifie les autorisations puis réessaie.',
  active: 'Micro actif. Joue une seule corde et laisse-la vibrer.',
  warn: 'warn',
};

async function micStart(): Promise<void> {
  k485StopMic();
  if (!(await listenWith(mic, () => task.mode === 'mic' && workshopShown('lab'), MIC_TEXTS, say))) return;
  task.count = 0;
  k485Render();
}

export function k485HearPitch(hz: number): void {
  if (!hearing(mic) || task.mode !== 'mic' || document.hidden || !workshopShown('lab')) return;
  const heard = k485Hear(task, hz, performance.now());
  if (heard.kind === 'ignored') return;
  if (heard.won) {
    win();
    k485StopMic();
    k485Render();
    say('✓ Note reconnue ! Bonne oreille ! Passe à la suivante.', 'ok');
    return;
  }
  k485Render();
  say(
    `Entendu : ${k484NoteLabel(Math.round(tunerMidi(hz)))} · écart ${Math.round(heard.cents)} cents · ${task.count}/${K485_STABLE_NEEDED} analyses cohérentes.`,
    heard.ok ? '' : 'warn',
  );
}

function touch(p: K485Position): void {
  k484PlayMidi(positionMidi(p));
  const expected = k485Expected(task);
  const outcome = k485Touch(task, p);
  if (outcome.kind === 'needsMic') {
    say('Cette activité se valide avec ta guitare et le microphone, pas en touchant le manche.', 'warn');
    return;
  }
  if (outcome.kind === 'right' && outcome.won) win();
  k485Render();
  if (expected.kind === 'pc') {
    if (outcome.kind === 'right') say(`✓ Bravo ! ${names(expected.pc)} trouvé sur la ${place(p)}.`, 'ok');
    else say(`Ce n’est pas ${names(expected.pc)}. Tu as joué ${names(positionMidi(p))}. Réessaie.`, 'warn');
  } else if (outcome.kind === 'wrong') {
    say(`Essaie la position indiquée en or (${place(expected.position)}).`, 'warn');
  } else if (outcome.won) {
    say('★ Gamme complète ! Bravo ! Recommence ou choisis une autre gamme.', 'ok');
  } else {
    say(`✓ Bonne note : ${noteWithOctave(p)}. Continue !`, 'ok');
  }
  byId('k485Neck')?.querySelector<SVGGElement>(`[data-string="${p.string}"][data-fret="${p.fret}"]`)?.focus();
}

function renderTask(): void {
  const expected = k485Expected(task);
  const scale = K485_SCALES[task.scale];
  let label: string, text: string, hint: string, counter: string, percent: number;
  if (expected.kind === 'pc') {
    label = 'Trouve la note · réponses au toucher';
    text = names(expected.pc);
    hint = 'Touche n’importe quelle corde ou case produisant cette note. Plusieurs positions peuvent être correctes.';
    counter = `${task.step} / ${K485_FIND_GOAL}`;
    percent = (task.step * 100) / K485_FIND_GOAL;
  } else if (task.mode === 'mic') {
    const p = expected.position;
    label = 'Joue la note · reconnaissance au microphone';
    text = k484NoteLabel(expected.midi);
    hint = `Accordage standard · corde ${stringNumber(p)} · case ${p.fret} · ${tunerHz(expected.midi).toFixed(1)} Hz. Quatre mesures stables pour valider.`;
    counter = `${task.count} / ${K485_STABLE_NEEDED}`;
    percent = (task.count * 100) / K485_STABLE_NEEDED;
  } else {
    const p = expected.position;
    label = 'Découvre les gammes · note après note';
    text = scale.label;
    hint = `Touche la note dorée : ${noteWithOctave(p)} · corde ${stringNumber(p)}, case ${p.fret}.`;
    counter = `${task.step} / ${scale.positions.length}`;
    percent = (task.step * 100) / scale.positions.length;
  }
  fill(byId('k485ProgressLabel')!, [label]);
  fill(byId('k485Task')!, [text]);
  fill(byId('k485Hint')!, [hint]);
  fill(byId('k485Counter')!, [counter]);
  byId('k485Bar')!.style.width = `${percent}%`;
  fill(byId('k485ScaleSteps')!, task.mode !== 'scale' ? [] : scale.positions.map((p, i) => el('li', {
    class: i < task.step ? 'done' : i === task.step ? 'next' : undefined,
    attrs: { 'aria-current': i === task.step ? 'step' : undefined },
    text: noteWithOctave(p),
  })));
}

function renderNeck(): void {
  const expected = k485Expected(task);
  const inScale = (p: K485Position): boolean =>
    task.mode === 'scale' && K485_SCALES[task.scale].positions.some((q) => q.string === p.string && q.fret === p.fret);
  const isTarget = (p: K485Position): boolean => {
    if (expected.kind === 'pc') return false;
    if (task.mode === 'mic') return positionMidi(p) === expected.midi;
    return p.string === expected.position.string && p.fret === expected.position.fret;
  };
  k485DrawNeck(byId<SVGSVGElement & HTMLElement>('k485Neck')!, (p) => ({
    text: task.mode === 'find' && !showNames ? '•' : noteSign(mod(positionMidi(p))),
    label: `${noteWithOctave(p)}, ${place(p)}`,
    kind: isTarget(p) ? 'target' : inScale(p) ? 'scale' : 'plain',
  }), touch);
}

export function k485Render(): void {
  if (!byId('k485Workshop')) return;
  const total = record.wins;
  fill(byId('k485Score')!, [`${total} ${total > 1 ? 'réussites' : 'réussite'}`]);
  for (const button of document.querySelectorAll<HTMLButtonElement>('[data-k485-mode]')) {
    const on = button.dataset.k485Mode === task.mode;
    button.setAttribute('aria-pressed', String(on));
    button.classList.toggle('primary', on);
  }
  for (const node of document.querySelectorAll<HTMLElement>('#k485Workshop [data-k485-only]')) {
    node.hidden = node.dataset.k485Only !== task.mode;
  }
  const hintToggle = byId('k485ShowNames')!;
  hintToggle.textContent = showNames ? '◉ Masquer les noms' : '◌ Afficher les noms (indice)';
  hintToggle.setAttribute('aria-pressed', String(showNames));
  byId('k485New')!.textContent = task.mode === 'scale' ? '↻ Recommencer la gamme' : '↻ Nouvelle note';
  renderTask();
  renderNeck();
  micButtons(mic);
}

function setMode(mode: K485Mode): void {
  k485StopMic();
  record = { ...record, mode };
  task = k485NewTask(mode, task.scale);
  store();
  k485Render();
  say(MODE_TEXTS[mode]);
}

function newNote(): void {
  k485StopMic();
  k485Next(task);
  k485Render();
  say(task.mode === 'scale' ? 'Nouvelle tentative : commence par la première note.' : 'Nouvelle note : à toi de jouer !');
}

function reset(): void {
  if (!confirmAction('Remettre à zéro uniquement les scores de cet atelier ? Les 11 leçons Academy seront conservées.')) return;
  record = { ...record, wins: 0, findWins: 0, micWins: 0, scaleWins: 0 };
  store();
  k485Render();
  say('Scores de cet atelier réinitialisés.');
}

export function k485Setup(): void {
  record = readStored(K485_KEY, k485Clean, k485Defaults());
  task = k485NewTask(record.mode);
  if (!byId('k485Workshop')) return;
  for (const button of document.querySelectorAll<HTMLButtonElement>('[data-k485-mode]')) {
    const mode = button.dataset.k485Mode as K485Mode;
    if (K485_MODES.includes(mode)) button.addEventListener('click', () => setMode(mode));
  }
  byId('k485ShowNames')!.addEventListener('click', () => {
    showNames = !showNames;
    k485Render();
    say(showNames ? 'Indice activé : lis les lettres et retrouve la note.' : 'Indice masqué : reconnais les positions toi-même.');
  });
  byId('k485Reference')!.addEventListener('click', () => {
    k484PlayMidi(k485ModelMidi(task));
    k485Mute(task, performance.now());
    say('Écoute le modèle, puis joue à ton tour.');
  });
  byId('k485MicStart')!.addEventListener('click', () => void micStart());
  byId('k485MicStop')!.addEventListener('click', () => {
    k485StopMic();
    k485Render();
    say('Micro désactivé. Aucun son enregistré.');
  });
  byId('k485New')!.addEventListener('click', newNote);
  byId('k485Reset')!.addEventListener('click', reset);
  const select = byId<HTMLSelectElement>('k485ScaleSelect')!;
  select.addEventListener('change', () => {
    task = k485NewTask(task.mode, select.value in K485_SCALES ? (select.value as K485ScaleKey) : 'pminor');
    k485Render();
    say('Nouvelle gamme : suis les notes dorées dans l’ordre.');
  });
  listenToPitches('k485HearPitch', k485HearPitch);
  stopWhenLeft('workshopMicrophone', () => void k485StopMic());
  // Drawn when the workshop is chosen, on every entry into the workspace.
  notationRedraw.add(() => {
    if (workshopShown('lab')) k485Render();
  });
}
