// The scale run on the Guitar Lab's neck tab: the lab's scale up and down, one validated note at a time.
import './scale-run.css';
import { playFreq } from '../audio/voices';
import { composerLinks } from '../composer/public';
import { mode, tonic } from '../theory/key-state';
import { capo } from '../theory/capo';
import { byId, el, fill, statusLine } from '../core/dom';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { openEntry, scrollToLater } from '../core/navigation';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { tunerHz, tunerOctave, tunerShort, TUNER_SHORT } from '../theory/pitch-names';
import { LAB_SCALES, type LabScale } from './lab-tables';
import { labPersist, labReplaced, labState } from './lab-store';
import { labScaleChanged } from './neck-view';
import {
  cleanScaleRecord, k23FingeringText, k23ScaleSteps, k23StepPitch, K23_SCALE_KEY, K23_SCALE_LABELS, scaleZero,
  type ScaleRecord,
} from './scale-trainer';

registerCleaner(K23_SCALE_KEY, cleanScaleRecord);

interface ScaleRun {
  key: number;
  scale: LabScale;
  steps: number[];
  index: number;
}

const MODEL_SECONDS = 0.6;
const LISTEN_GAP = 0.34;
const LISTEN_SECONDS = 0.28;
const SCROLL_MS = 80;

const target = statusLine('k23ScaleTarget');
const hint = statusLine('k23ScaleHint');
const feedback = statusLine('k23ScaleFeedback');

let record: ScaleRecord = scaleZero();
let run: ScaleRun | null = null;

const noteName = (pitch: number) => `${tunerShort(pitch)}${tunerOctave(pitch)}`;
const scaleTitle = (key: number, scale: LabScale) => `${TUNER_SHORT[key]} · ${LAB_SCALES[scale].label}`;
const pitchAt = (r: ScaleRun, index: number) => k23StepPitch(r.key, r.steps[index]);

function render(): void {
  const shown = run ?? { key: labState.key, scale: labState.scale, steps: k23ScaleSteps(LAB_SCALES[labState.scale].steps), index: -1 };
  const chips = byId('k23ScaleChips');
  if (chips) {
    fill(chips, shown.steps.map((_, i) =>
      el('li', { class: i < shown.index ? 'done' : i === shown.index ? 'now' : '', text: noteName(pitchAt(shown, i)) })));
  }
  if (run) {
    const pitch = pitchAt(run, run.index);
    target(`${noteName(pitch)} · étape ${run.index + 1} / ${run.steps.length}`);
    hint(k23FingeringText(pitch, capo));
  } else {
    target(scaleTitle(labState.key, labState.scale));
    hint('Prêt à pratiquer · montée puis descente.');
  }
  for (const id of ['k23ScaleHear', 'k23ScaleNext']) {
    const button = byId<HTMLButtonElement>(id);
    if (button) button.disabled = run === null;
  }
  statusLine('k23ScaleRuns')(String(record.runs));
  statusLine('k23ScaleNotes')(String(record.notes));
  statusLine('k23ScaleLast')(record.last || '—');
}

function playModel(): void {
  if (run) playFreq(tunerHz(pitchAt(run, run.index)), 0, MODEL_SECONDS);
}

function start(): void {
  run = { key: labState.key, scale: labState.scale, steps: k23ScaleSteps(LAB_SCALES[labState.scale].steps), index: 0 };
  feedback('Joue la note affichée sur ta guitare et valide-la quand tu es prêt.');
  render();
  playModel();
}

/** Stores the counters; false (with the console warning) when storage refused them. */
function store(): boolean {
  if (writeStored(K23_SCALE_KEY, record)) return true;
  console.warn('Vonka 2.3 : stockage local indisponible');
  return false;
}

function next(): void {
  if (!run) return;
  run.index++;
  record.notes = Math.min(record.notes + 1, 1000000);
  if (run.index >= run.steps.length) {
    record.runs = Math.min(record.runs + 1, 100000);
    record.last = `${TUNER_SHORT[run.key]} · ${K23_SCALE_LABELS[run.scale]}`;
    const steps = run.steps.length;
    run = null;
    const saved = store();
    feedback(`✓ Parcours terminé : ${steps} notes travaillées. Bravo !${saved ? '' : ' Stockage local indisponible : ce parcours n’est pas enregistré.'}`);
  } else {
    store();
    feedback('✓ Note validée. À toi de jouer la suivante !');
    playModel();
  }
  render();
}

function listen(): void {
  const steps = k23ScaleSteps(LAB_SCALES[labState.scale].steps);
  steps.forEach((step, i) => playFreq(tunerHz(k23StepPitch(labState.key, step)), i * LISTEN_GAP, LISTEN_SECONDS));
}

/** The composer's key on the lab's neck, as major or minor, and a run started there. */
function k23ScaleFromStudio(): void {
  labState.key = tonic;
  labState.scale = mode === 'minor' || mode === 'harmonic' ? 'minor' : 'major';
  labPersist();
  run = null;
  openEntry('lab', 'neck');
  start();
  scrollToLater('k23ScalePanel', SCROLL_MS);
}

export function k23ScaleSetup(): void {
  record = readStored(K23_SCALE_KEY, cleanScaleRecord, scaleZero());
  byId('k23ScaleStart')?.addEventListener('click', start);
  byId('k23ScaleHear')?.addEventListener('click', playModel);
  byId('k23ScaleNext')?.addEventListener('click', next);
  byId('k23ScaleListen')?.addEventListener('click', listen);
  byId('k23ScaleUseSong')?.addEventListener('click', k23ScaleFromStudio);
  composerLinks.toScaleRun = k23ScaleFromStudio;
  // A new key or scale on the neck (or a loaded project's) ends a run without recording it.
  const endRun = () => {
    run = null;
    render();
  };
  labScaleChanged.add(endRun);
  labReplaced.add(endRun);
  notationRedraw.add(render);
  capoRedraw.add(render);
  render();
}
