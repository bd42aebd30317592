// "Pentatonique Master": the five positions of La mineur pentatonique played note by note, by touch or
// into the microphone, with an optional metronome pulse and a demonstration.
import './workshops.css';
import { audio } from '../audio/context';
import { Metronome } from '../audio/metronome';
import { registerPlayerStop } from '../audio/players';
import { playTimeline } from '../audio/timeline';
import { prepareVoices } from '../audio/voice-prep';
import { browserTimers, NO_CLOCK, type Loop } from '../audio/scheduler';
import { byId, el, fill } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { k484NoteLabel, noteSign } from '../theory/neck-model';
import { k484PlayMidi, k484ScheduleMidi } from '../views/neck-player';
import { k484LeftHanded } from '../theory/neck-state';
import { mod } from '../theory/pitch';
import { listenToPitches } from '../tuner/public';
import { tunerMidi } from '../theory/pitch-names';
import { clickBlip } from './click-blip';
import {
  K486_BPMS, K486_DIRECTIONS, K486_HELPS, K486_INPUTS, K486_KEY, K486_LISTEN_MUTE_MS, K486_SHAPES, K486_STABLE_NEEDED,
  K486_TOUCH_MUTE_MS, k486Advance, k486Clean, k486Defaults, k486Hear, k486NewRun, k486Next, k486Notes, k486Order,
  k486Practised, k486Touch, type K486Direction, type K486Record,
} from './pentatonic-model';
import { toneLine } from '../core/tone-line';
import { positionMidi, type K485Position } from './workshop-model';
import { hearing, listenWith, micButtons, micOwner, releaseMic, type MicTexts } from './workshop-microphone';
import { k485DrawNeck, WORKSHOP_NECK_17, workshopX } from './workshop-neck';
import { k488WorkshopVisible, stopWhenLeft } from './workshop-panels';

registerCleaner(K486_KEY, k486Clean);

const DIRECTION_WORDS: Record<K486Direction, [label: string, finished: string]> = {
  up: ['Montée', 'montée'],
  down: ['Descente', 'descente'],
  both: ['Aller-retour', 'aller-retour'],
};
const INPUT_LABELS = { touch: 'Toucher le manche', mic: 'Guitare + microphone' };
const HELP_LABELS = { show: 'Notes affichées', hide: 'Masquer les noms' };
const SETTINGS_CHANGED = 'Réglage modifié. Recommence avec la première note.';
const NOT_SAVED = ' Progrès non enregistré : le navigateur a refusé l’écriture.';
const SCROLL_MARGIN = 50;

let record: K486Record = k486Defaults();
const run = k486NewRun();
const mic = micOwner('k486MicStart', 'k486MicStop');
let beat = 0;
let demo: Loop | null = null;

const say = toneLine('k486Feedback');
const shown = (): boolean => k488WorkshopVisible('penta');
const noteName = (note: K485Position): string => k484NoteLabel(positionMidi(note));
const same = (a: K485Position, b: K485Position): boolean => a.string === b.string && a.fret === b.fret;

// The pulse clicks on the shared context's clock, a little ahead; the dots follow when each click sounds.
const pulse = new Metronome(
  {
    clock: () => audio() ?? NO_CLOCK,
    click: (when, accent) => void clickBlip(accent ? 1000 : 730, 0.035, when),
    later: (ms, fn) => void setTimeout(fn, ms),
    timers: browserTimers,
  },
  (shownBeat) => {
    if (!shown()) {
      k486StopBeat();
      return;
    }
    beat = shownBeat;
    showBeat();
  },
);

function store(): boolean {
  return writeStored(K486_KEY, record);
}

function renderPositions(): void {
  for (const button of document.querySelectorAll<HTMLButtonElement>('[data-k486-pos]')) {
    const pos = Number(button.dataset.k486Pos);
    const shape = K486_SHAPES[pos];
    const passes = record.completed[pos];
    const on = pos === record.pos;
    fill(button, [
      el('strong', { text: shape.label }),
      el('small', { text: `Cases ${shape.frets}${passes > 0 ? ` · ✓ ${passes}` : ''}` }),
    ]);
    button.setAttribute('aria-pressed', String(on));
    button.classList.toggle('primary', on);
  }
}

function renderNeck(): void {
  const notes = k486Notes(record.pos);
  const next = k486Next(record, run);
  k485DrawNeck(byId<SVGSVGElement & HTMLElement>('k486Neck')!, (p) => {
    const inShape = notes.some((n) => same(n, p));
    const midi = positionMidi(p);
    return {
      text: inShape && record.help === 'show' ? noteSign(mod(midi)) : '•',
      label: `${k484NoteLabel(midi)}, corde ${p.string + 1}, case ${p.fret}`,
      kind: same(next, p) ? 'target' : inShape ? 'scale' : 'plain',
      focusable: inShape,
    };
  }, touch, WORKSHOP_NECK_17);
}

export function k486Render(): void {
  if (!byId('k486Master')) return;
  const shape = K486_SHAPES[record.pos];
  const order = k486Order(record.pos, record.direction);
  const next = k486Next(record, run);
  const passes = record.completed[record.pos];
  const text = (id: string, value: string) => fill(byId(id)!, [value]);
  text('k486Phase', `${shape.label} · cases ${shape.frets} · ${DIRECTION_WORDS[record.direction][0]}`);
  text('k486Target', `${noteName(next)} · corde ${next.string + 1}, case ${next.fret}`);
  text('k486Guidance', record.input === 'mic'
    ? 'Joue la note sur ta guitare et laisse-la vibrer. Trois mesures cohérentes sont nécessaires.'
    : 'Touche la note dorée dans l’ordre des cordes, sur le manche.');
  text('k486Count', `${run.step} / ${order.length}`);
  byId('k486Bar')!.style.width = `${(run.step * 100) / order.length}%`;
  text('k486Best', `Passages terminés : ${passes}`);
  text('k486Score', `${k486Practised(record)} / 5 positions pratiquées · ${record.attempts} ${record.attempts > 1 ? 'passages' : 'passage'}`);
  for (const button of document.querySelectorAll<HTMLElement>('[data-k486-mic]')) button.hidden = record.input !== 'mic';
  renderPositions();
  micButtons(mic);
  renderNeck();
}

/** Scrolls the neck so the position starts near the left edge. */
export function k486ScrollToShape(): void {
  const box = byId('k486Scroll');
  const neck = byId<SVGSVGElement & HTMLElement>('k486Neck');
  if (!box || !neck) return;
  const frets = K486_SHAPES[record.pos].strings.flat();
  const left = k484LeftHanded;
  // Left-handed, the position's highest fret is the one nearest the left edge.
  const edge = left ? Math.min(WORKSHOP_NECK_17.visual.count, Math.max(...frets) + 1) : Math.max(0, Math.min(...frets) - 1);
  const view = neck.viewBox.baseVal;
  const scale = view.width > 0 ? neck.getBoundingClientRect().width / view.width : 1;
  box.scrollLeft = Math.max(0, (workshopX(WORKSHOP_NECK_17, edge, left) - view.x) * scale - SCROLL_MARGIN);
}

function restart(message: string): void {
  k486StopDemo();
  k486StopMic();
  run.step = 0;
  run.count = 0;
  k486Render();
  say(message);
}

/** The next note is done: a finished order counts the pass and says so. */
function advance(success: string): void {
  const { record: next, finished } = k486Advance(record, run);
  if (!finished) {
    k486Render();
    say(`${success} Prochaine : ${noteName(k486Next(record, run))}`, 'ok');
    return;
  }
  record = next;
  const saved = store();
  k486Render();
  const metronome = pulse.active ? ` Métronome utilisé à ${record.bpm} BPM (régularité non vérifiée).` : '';
  const shape = K486_SHAPES[record.pos];
  say(`★ Bravo ! ${shape.label} terminée en ${DIRECTION_WORDS[record.direction][1]} !${metronome}${saved ? '' : NOT_SAVED}`, 'ok');
}

function mute(ms: number): void {
  run.muteUntil = Math.max(run.muteUntil, performance.now() + ms);
}

function touch(p: K485Position): void {
  k484PlayMidi(positionMidi(p));
  mute(K486_TOUCH_MUTE_MS);
  const next = k486Next(record, run);
  const outcome = k486Touch(record, run, p);
  if (outcome.kind === 'needsMic') {
    say('Le toucher sert à écouter. Joue avec ta guitare pour valider au micro.', 'warn');
  } else if (outcome.kind === 'wrong') {
    say(`Tu as touché ${noteName(p)}. Essaie la corde ${next.string + 1}, case ${next.fret}.`, 'warn');
  } else {
    advance(`✓ ${noteName(p)} joué sur la bonne corde et la bonne case.`);
  }
  byId('k486Neck')?.querySelector<SVGGElement>(`[data-string="${p.string}"][data-fret="${p.fret}"]`)?.focus();
}

export function k486HearPitch(hz: number): void {
  if (!hearing(mic) || record.input !== 'mic' || demo !== null || !shown()) return;
  const next = k486Next(record, run);
  const heard = k486Hear(record, run, hz, performance.now());
  if (heard.kind === 'confirmed') advance(`✓ ${noteName(next)} reconnu au micro.`);
  else if (heard.kind === 'confirming') say(`Note détectée : ${noteName(next)} · ${heard.count}/${K486_STABLE_NEEDED} confirmations.`);
  else if (heard.kind === 'off') say(`Entendu ${k484NoteLabel(Math.round(tunerMidi(hz)))} : essaie ${noteName(next)}.`, 'warn');
}

export function k486StopMic(): boolean {
  run.count = 0;
  return releaseMic(mic);
}

const MIC_TEXTS: MicTexts = {
  busy: 'Arrête d’abord l’autre exercice utilisant le microphone.',
  asking: 'Autorise le microphone Android ou Windows…',
  failed: 'Le microphone n’a pas pu démarrer.',
  unavailable: 'Microphone indisponible. Vérifie les autorisations.',
  active: 'Micro actif : joue la note dorée et laisse-la sonner. Utilise des écouteurs avec le métronome.',
  warn: 'warn',
};

async function micStart(): Promise<void> {
  if (record.input !== 'mic') return;
  k486StopMic();
  if (await listenWith(mic, () => record.input === 'mic' && shown(), MIC_TEXTS, say)) run.count = 0;
}

function showBeat(): void {
  const running = pulse.active;
  fill(byId('k486BeatLabel')!, [running ? `Temps ${beat + 1} sur 4 · ${record.bpm} BPM` : 'Métronome arrêté']);
  byId('k486BeatDots')?.querySelectorAll('span').forEach((dot, i) => dot.classList.toggle('on', running && i === beat));
  const button = byId('k486Metro');
  if (button) button.textContent = running ? '■ Arrêter le métronome' : '▶ Démarrer le métronome';
}

export function k486StopBeat(): void {
  pulse.stop();
  showBeat();
}
// The global stop closes the shared context the clicks are on.
registerPlayerStop(k486StopBeat);

function startBeat(): void {
  k486StopBeat();
  beat = 0;
  if (!audio()) return;
  pulse.start(record.bpm, 4, false);
  showBeat();
}

export function k486StopDemo(): boolean {
  const was = demo !== null;
  demo?.cancel();
  demo = null;
  const button = byId('k486ListenScale');
  if (button) button.textContent = '♫ Écouter toute la position';
  return was;
}
registerPlayerStop(k486StopDemo);

/** The position note by note, one a beat, on the shared context's clock; the line names each as it sounds. */
function toggleDemo(): void {
  if (k486StopDemo()) {
    say('Démonstration arrêtée.');
    return;
  }
  const ctx = audio();
  if (!ctx) {
    say('Lecture impossible : vérifie la sortie audio de ton appareil.', 'warn');
    return;
  }
  const order = k486Order(record.pos, record.direction);
  const beat = 60 / record.bpm;
  const cues = order.map((note, i) => ({ time: i * beat, note, i }));
  byId('k486ListenScale')!.textContent = '■ Arrêter la démonstration';
  // The notes first, then the start time: their synthesis takes time.
  const preparing = prepareVoices(ctx, cues.map(({ time, note }) => ({ time, midi: note.midi })), browserTimers);
  demo = playTimeline({
    clock: ctx,
    cues,
    length: order.length * beat,
    sound: ({ note }, when) => k484ScheduleMidi(ctx, note.midi, when),
    reached: ({ note, i }) => say(`♫ Démonstration ${i + 1}/${order.length} : ${noteName(note)} · corde ${note.string + 1}, case ${note.fret}.`),
    check: () => {
      if (shown()) return true;
      k486StopDemo();
      return false;
    },
    ended: k486StopDemo,
    preparing,
    timers: browserTimers,
  });
}

/** Everything the workshop runs: left, hidden or unloaded, it falls silent. */
export function k486StopAll(): void {
  k486StopDemo();
  k486StopMic();
  k486StopBeat();
}

function fillSelect<T extends string | number>(id: string, values: readonly T[], label: (v: T) => string, chosen: T): HTMLSelectElement {
  const select = byId<HTMLSelectElement>(id)!;
  fill(select, values.map((value) => el('option', { text: label(value), attrs: { value: String(value) } })));
  select.value = String(chosen);
  return select;
}

/** Every value goes back through the cleaner: a forged option keeps the current setting. */
function wireSetting(select: HTMLSelectElement, name: keyof K486Record, parse: (v: string) => unknown, then: () => void): void {
  select.addEventListener('change', () => {
    record = k486Clean({ ...record, [name]: parse(select.value) });
    select.value = String(record[name]);
    store();
    then();
  });
}

function wireSettings(): void {
  const restartSettings = () => restart(SETTINGS_CHANGED);
  const asText = (v: string) => v;
  wireSetting(fillSelect('k486Direction', K486_DIRECTIONS, (d) => DIRECTION_WORDS[d][0], record.direction), 'direction', asText, restartSettings);
  wireSetting(fillSelect('k486Input', K486_INPUTS, (i) => INPUT_LABELS[i], record.input), 'input', asText, restartSettings);
  wireSetting(fillSelect('k486Help', K486_HELPS, (h) => HELP_LABELS[h], record.help), 'help', asText, restartSettings);
  wireSetting(fillSelect('k486Bpm', K486_BPMS, (b) => (b === 50 ? '50 BPM · débutant' : `${b} BPM`), record.bpm), 'bpm', Number, () => {
    if (pulse.active) startBeat();
  });
}

function wirePositions(): void {
  fill(byId('k486Positions')!, K486_SHAPES.map((_, pos) => el('button', {
    class: 'k488-choice',
    attrs: { type: 'button', 'data-k486-pos': pos },
    on: {
      click: () => {
        record = { ...record, pos };
        store();
        restart(`Position ${pos + 1} : commence à ton rythme.`);
        k486ScrollToShape();
      },
    },
  })));
}

export function k486Setup(): void {
  record = readStored(K486_KEY, k486Clean, k486Defaults());
  if (!byId('k486Master')) return;
  wirePositions();
  wireSettings();
  byId('k486Metro')!.addEventListener('click', () => (pulse.active ? k486StopBeat() : startBeat()));
  byId('k486Listen')!.addEventListener('click', () => {
    mute(K486_LISTEN_MUTE_MS);
    k484PlayMidi(k486Next(record, run).midi);
    say('Écoute la note puis reproduis-la. La démonstration ne valide jamais l’exercice.');
  });
  byId('k486ListenScale')!.addEventListener('click', toggleDemo);
  byId('k486MicStart')!.addEventListener('click', () => void micStart());
  byId('k486MicStop')!.addEventListener('click', () => {
    k486StopMic();
    say('Microphone arrêté.');
  });
  byId('k486Restart')!.addEventListener('click', () => restart('Recommence à la première note de cette position.'));
  listenToPitches('k486HearPitch', k486HearPitch);
  stopWhenLeft('pentatonicWorkshop', k486StopAll);
  // Drawn when the workshop is chosen, on every entry into the workspace.
  notationRedraw.add(() => {
    if (shown()) k486Render();
  });
}
