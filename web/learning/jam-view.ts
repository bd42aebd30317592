// "Jam Academy": improvise over the four-bar backing on the pentatonic neck, by touch or microphone,
// record the notes (names, places and times only, never sound) and hand them to Tab Lab.
import './workshops.css';
import { fileDownload } from '../core/file-download';
import { byId, confirmAction, el, fill } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { openRiff, tab26RiffFileText } from '../tablab/public';
import { chordName } from '../theory/names';
import { k484NoteLabel, noteSign } from '../theory/neck-model';
import { k484PlayMidi } from '../views/neck-player';
import { mod } from '../theory/pitch';
import { listenToPitches } from '../tuner/public';
import { bindJamBacking, jamElapsed, jamRunning, jamTiming, k487StartBacking, k487StopBacking } from './jam-backing';
import {
  K487_BPMS, K487_CHORDS, K487_INPUTS, K487_KEY, K487_PENTATONIC, K487_ROUNDS, K487_TOUCH_MUTE_MS, k487ChordOfBar,
  k487Clean, k487CleanPrefs, k487Defaults, k487Hear, k487NewEar, k487NoteMidi, k487Position, k487RecordNote, k487Riff,
  k487Role, k487Targets, type K487Chord, type K487Prefs, type K487Record,
} from './jam-model';
import { K486_SHAPES, k486Notes } from './pentatonic-model';
import { toneLine } from '../core/tone-line';
import { positionMidi, type K485Position } from './workshop-model';
import { hearing, listenWith, micButtons, micOwner, releaseMic, type MicTexts } from './workshop-microphone';
import { k485DrawNeck, WORKSHOP_NECK_17 } from './workshop-neck';
import { k488WorkshopVisible, stopWhenLeft } from './workshop-panels';

registerCleaner(K487_KEY, k487Clean);

const PHRASE_SHOWN = 30;
const EXPORT_NAME = 'Vonka_Jam_Academy_4_8_7.json';
const IMPORTED = 'Improvisation Jam Academy importée. Les positions choisies au micro sont estimées : corrige les cases si nécessaire. Enregistre le riff pour le conserver.';

let record: K487Record = k487Defaults();
const mic = micOwner('k487MicStart', 'k487MicStop');
let ear = k487NewEar();
let recording = false;
let recordStart = 0;
let lastRecorded: number | null = null;
/** False once storage refused the take: the notes then last for this visit only. */
let takeStored = true;
let shownBar = -1;

const say = toneLine('k487Feedback');
const shown = (): boolean => k488WorkshopVisible('jam');
const prefs = (): K487Prefs => record.prefs;

function store(): boolean {
  return writeStored(K487_KEY, record);
}

function storeTake(): void {
  takeStored = store();
}

/** The bar and beat on screen: those of the running backing, else the first. */
function place(): { bar: number; beat: number; bars: number } {
  const timing = jamTiming();
  const elapsed = jamElapsed();
  if (!timing || elapsed === null) return { bar: 0, beat: 0, bars: 4 * record.prefs.rounds };
  return { ...k487Position(elapsed, timing.bpm, timing.rounds), bars: 4 * timing.rounds };
}

const currentChord = (): K487Chord => k487ChordOfBar(place().bar);

function renderNeck(): void {
  const notes = k486Notes(record.prefs.pos);
  const targets = k487Targets(currentChord());
  k485DrawNeck(byId<SVGSVGElement & HTMLElement>('k487Neck')!, (p) => {
    const midi = positionMidi(p);
    const inShape = notes.some((n) => n.string === p.string && n.fret === p.fret);
    return {
      text: inShape && record.prefs.names ? noteSign(mod(midi)) : '•',
      label: `${k484NoteLabel(midi)} corde ${p.string + 1} case ${p.fret}`,
      kind: inShape && targets.includes(mod(midi)) ? 'target' : inShape ? 'scale' : 'plain',
      focusable: inShape,
    };
  }, touch, WORKSHOP_NECK_17);
}

/** The chord boxes, the current chord and its targets, the bar line; the neck when the bar changed. */
export function k487Progress(): void {
  const { bar, beat, bars } = place();
  const chord = k487ChordOfBar(bar);
  byId('k487Progression')?.querySelectorAll('li').forEach((box, i) => {
    const now = i === bar % 4;
    box.classList.toggle('now', now);
    if (now) box.setAttribute('aria-current', 'true');
    else box.removeAttribute('aria-current');
  });
  fill(byId('k487Chord')!, [chordName({ root: chord.root, quality: chord.quality })]);
  fill(byId('k487Targets')!, [k487Targets(chord).map(noteSign).join(' · ')]);
  fill(byId('k487BarInfo')!, [`Mesure ${bar + 1} / ${bars} · Temps ${beat + 1} / 4`]);
  if (bar !== shownBar) {
    shownBar = bar;
    renderNeck();
  }
}

function renderTake(): void {
  const n = record.take.length;
  const s = n > 1 ? 's' : '';
  fill(byId('k487TakeCount')!, [`${n} note${s} enregistrée${s}`]);
  fill(byId('k487Phrase')!, n === 0
    ? [el('li', { class: 'k487-empty', text: 'Aucune note encore enregistrée. Lance ● Enregistrer mon solo puis joue sur le manche ou au micro.' })]
    : record.take.slice(-PHRASE_SHOWN).map((note) => el('li', {
      text: k484NoteLabel(k487NoteMidi(note)),
      attrs: { title: `Corde ${note.s + 1}, case ${note.f} · ${note.sec.toFixed(2)} s` },
    })));
  byId<HTMLButtonElement>('k487Clear')!.disabled = n === 0;
}

function renderControls(): void {
  const running = jamRunning();
  byId<HTMLButtonElement>('k487Start')!.disabled = running;
  byId<HTMLButtonElement>('k487Stop')!.disabled = !running;
  const timing = jamTiming();
  fill(byId('k487StateLabel')!, [timing ? `En cours · ${timing.bpm} BPM` : 'Prêt à jouer']);
  for (const button of document.querySelectorAll<HTMLElement>('[data-k487-mic]')) button.hidden = record.prefs.input !== 'mic';
  const rec = byId('k487Rec')!;
  rec.textContent = recording ? '■ Terminer l’enregistrement' : '● Enregistrer mon solo';
  rec.setAttribute('aria-pressed', String(recording));
  micButtons(mic);
}

export function k487Render(): void {
  if (!byId('k487Jam')) return;
  fill(byId('k487Progression')!, K487_CHORDS.map((chord) => el('li', {}, [
    el('strong', { text: chordName({ root: chord.root, quality: chord.quality }) }), el('small', { text: '4 temps' }),
  ])));
  renderControls();
  renderTake();
  shownBar = -1;
  k487Progress();
}

function stopRecording(): void {
  recording = false;
  renderControls();
}

function recordNote(p: K485Position): void {
  if (!recording) return;
  const now = performance.now();
  const sec = jamElapsed() ?? (now - recordStart) / 1000;
  const outcome = k487RecordNote(record.take, p, sec, lastRecorded === null ? null : (now - lastRecorded) / 1000);
  if (outcome === 'full') {
    stopRecording();
    say('Limite de 64 notes atteinte. Transfère ta phrase dans Tab Lab.');
    return;
  }
  if (outcome === 'tooSoon') return;
  lastRecorded = now;
  storeTake();
  renderTake();
}

function touch(p: K485Position): void {
  ear.muteUntil = Math.max(ear.muteUntil, performance.now() + K487_TOUCH_MUTE_MS);
  const midi = positionMidi(p);
  k484PlayMidi(midi);
  const chord = currentChord();
  const role = k487Role(midi, chord);
  const where = role === 'target' ? ` · ★ note cible de ${chord.intl}` : role === 'scale' ? ' · dans la pentatonique' : ' · hors de La mineur pentatonique';
  say(`${k484NoteLabel(midi)}${where}.`);
  recordNote(p);
  byId('k487Neck')?.querySelector<SVGGElement>(`[data-string="${p.string}"][data-fret="${p.fret}"]`)?.focus();
}

export function k487HearPitch(hz: number): void {
  if (!hearing(mic) || record.prefs.input !== 'mic' || !shown()) return;
  const heard = k487Hear(ear, hz, performance.now(), record.prefs.pos);
  if (heard.kind !== 'accepted') return;
  const inScale = K487_PENTATONIC.includes(mod(heard.midi));
  say(`Au micro : ${k484NoteLabel(heard.midi)}${inScale ? ' · dans la pentatonique' : ' · hors gamme'}. Corde et case estimées seulement.`);
  if (heard.position) recordNote(heard.position);
}

export const k487StopMic = (): boolean => releaseMic(mic);

const MIC_TEXTS: MicTexts = {
  busy: 'Arrête d’abord l’autre exercice utilisant le micro.',
  asking: 'Demande d’autorisation microphone…',
  failed: 'Impossible de démarrer le micro.',
  unavailable: 'Micro indisponible : vérifie les permissions Android.',
  active: 'Micro actif : joue une note isolée avec un casque. Le son de l’accompagnement peut gêner la détection.',
  warn: '',
};

async function micStart(): Promise<void> {
  if (record.prefs.input !== 'mic') return;
  k487StopMic();
  if (await listenWith(mic, () => record.prefs.input === 'mic' && shown(), MIC_TEXTS, say)) {
    ear = { ...k487NewEar(), lastAccepted: ear.lastAccepted };
  }
}

/** Backing and listening stop; the take stays. */
export function k487Stop(): void {
  k487StopBacking();
  k487StopMic();
}

function toggleRecording(): void {
  if (recording) {
    stopRecording();
    say(takeStored
      ? 'Notes conservées localement. Tu peux les envoyer dans Tab Lab.'
      : 'Notes gardées pour cette visite seulement : le navigateur a refusé de les enregistrer. Envoie-les dans Tab Lab ou exporte-les.');
    return;
  }
  recording = true;
  recordStart = performance.now();
  lastRecorded = null;
  ear.lastAccepted = null;
  renderControls();
  say('Enregistrement des notes démarré. Le fichier audio du micro n’est jamais enregistré.');
}

function clearTake(): void {
  if (!record.take.length) return;
  if (!confirmAction('Effacer uniquement les notes de cette improvisation Jam Academy ?')) return;
  record = { ...record, take: [] };
  recording = false;
  storeTake();
  k487Render();
}

function toTab(): void {
  const riff = k487Riff(record.take, record.prefs.bpm);
  if (!riff) {
    say('Enregistre quelques notes avant de les envoyer dans Tab Lab.');
    return;
  }
  if (!confirmAction('Ouvrir cette improvisation dans Tab Lab ? Le riff actuellement ouvert sera remplacé. Enregistre-le avant si tu veux le conserver.')) return;
  k487Stop();
  openRiff(riff, IMPORTED);
}

function exportTake(): void {
  const riff = k487Riff(record.take, record.prefs.bpm);
  if (!riff) {
    say('Aucune note à exporter.');
    return;
  }
  fileDownload(EXPORT_NAME, tab26RiffFileText(riff, new Date()), 'application/json');
  say('Export JSON demandé. Tu peux le rouvrir depuis Tab Lab.');
}

function fillSelect(id: string, entries: readonly (readonly [number | string, string])[], chosen: number | string): HTMLSelectElement {
  const select = byId<HTMLSelectElement>(id)!;
  fill(select, entries.map(([value, text]) => el('option', { text, attrs: { value: String(value) } })));
  select.value = String(chosen);
  return select;
}

/** Every value goes back through the cleaner: a forged option keeps the current setting. */
function setPref(name: keyof K487Prefs, value: unknown): void {
  record = { ...record, prefs: k487CleanPrefs({ ...record.prefs, [name]: value }) };
  store();
}

function wireSelect(select: HTMLSelectElement, name: keyof K487Prefs, parse: (v: string) => unknown, also?: () => void): void {
  select.addEventListener('change', () => {
    setPref(name, parse(select.value));
    select.value = String(record.prefs[name]);
    k487StopBacking();
    also?.();
    k487Render();
  });
}

function wireControls(): void {
  const p = record.prefs;
  wireSelect(fillSelect('k487Position', K486_SHAPES.map((s, i) => [i, `${s.label} · cases ${s.frets}`]), p.pos), 'pos', Number);
  wireSelect(fillSelect('k487Bpm', K487_BPMS.map((b) => [b, b === 60 ? '60 BPM · débutant' : `${b} BPM`]), p.bpm), 'bpm', Number);
  wireSelect(fillSelect('k487Rounds', K487_ROUNDS.map((r) => [r, r === 1 ? '1 tour · 4 mesures' : `${r} tours · ${4 * r} mesures`]), p.rounds), 'rounds', Number);
  const inputs = { touch: 'Manche tactile', mic: 'Microphone guitare' };
  wireSelect(fillSelect('k487Input', K487_INPUTS.map((i) => [i, inputs[i]]), p.input), 'input', String, () => void k487StopMic());
  for (const [id, name] of [['k487Guitar', 'guitar'], ['k487Bass', 'bass'], ['k487Drums', 'drums'], ['k487Names', 'names']] as const) {
    const box = byId<HTMLInputElement>(id)!;
    box.checked = p[name];
    box.addEventListener('change', () => {
      setPref(name, box.checked);
      k487Render();
    });
  }
}

function wireBacking(): void {
  bindJamBacking({
    prefs,
    shown,
    started: () => {
      renderControls();
      say('Improvisation : notes vertes de La mineur, notes dorées recommandées selon l’accord.');
    },
    progress: k487Progress,
    stopped: (wasRunning) => {
      renderControls();
      if (wasRunning) say('Accompagnement arrêté. Tu peux encore écouter et enregistrer tes notes sur le manche.');
      k487Progress();
    },
    ended: () => say('★ Accompagnement terminé : écoute ou transfère ton improvisation dans Tab Lab.'),
    failed: (message) => say(message),
  });
  byId('k487Start')!.addEventListener('click', () => {
    if (k487StartBacking() === 'noAudio') say('Moteur audio indisponible sur cet appareil.');
  });
  byId('k487Stop')!.addEventListener('click', () => void k487StopBacking());
}

export function k487Setup(): void {
  record = readStored(K487_KEY, k487Clean, k487Defaults());
  if (!byId('k487Jam')) return;
  wireControls();
  wireBacking();
  byId('k487MicStart')!.addEventListener('click', () => void micStart());
  byId('k487MicStop')!.addEventListener('click', () => {
    k487StopMic();
    say('Micro désactivé.');
  });
  byId('k487Rec')!.addEventListener('click', toggleRecording);
  byId('k487Clear')!.addEventListener('click', clearTake);
  byId('k487ToTab')!.addEventListener('click', toTab);
  byId('k487Export')!.addEventListener('click', exportTake);
  listenToPitches('k487HearPitch', k487HearPitch);
  stopWhenLeft('jamWorkshop', k487Stop);
  // Drawn when the workshop is chosen, on every entry into the workspace.
  notationRedraw.add(() => {
    if (shown()) k487Render();
  });
}
