// Replacing the current work by a prepared project. The commit runs as one step: when any part of it
// throws, the previous project and every stored key are put back, so a failure never leaves half a load.
import { mixerRestore } from '../audio/mixer';
import { stop } from '../audio/players';
import { renderRhythm } from '../audio/rhythm-panel';
import { writeRestDrums } from '../audio/rhythm-settings';
import { readRaw, removeStored, writeRaw } from '../shell/storage';
import { setCapo } from '../theory/capo';
import { setMode, setSeventh, setTonic } from '../theory/key-state';
import { setSelectedPositions } from '../theory/positions';
import { DASH21_KEYS } from './backup-keys';
import { setCoachMood, setDefaultBeats, setTempoField } from './controls';
import { prepareProject, type PreparedProject } from './project-check';
import { projectPart } from './project-parts';
import { vonkaProjectPayload } from './project-payload';
import { setSongSections, setSongStructure, setSongTitle, songChanged } from './song-state';
import { announceComposerChange, setProg } from './state';

type Field = HTMLInputElement & HTMLSelectElement;

function field(id: string): Field | null {
  return typeof document === 'undefined' ? null : (document.getElementById(id) as Field | null);
}

function setValue(id: string, value: string): void {
  const node = field(id);
  if (node) node.value = value;
}

function setChecked(id: string, on: boolean): void {
  const node = field(id);
  if (node) node.checked = on;
}

export function capoLoadHint(capo: number): string {
  return capo > 0
    ? `Capodastre case ${capo}. Les noms d’accords restent à leur hauteur réelle.`
    : 'Sans capodastre : positions habituelles.';
}

const present = (value: unknown) => value !== undefined && value !== null;

/** Every change of a project load, in order. */
export function commitProject(p: PreparedProject): void {
  const { record } = p;
  stop();
  setTonic(p.tonic);
  setMode(p.mode);
  setSeventh(p.seventh);
  setProg(p.chords);
  setCapo(p.capo);
  const hint = field('capoHint');
  if (hint) hint.textContent = capoLoadHint(p.capo);
  setSelectedPositions(p.positions);
  setSongSections(p.sections);
  setSongStructure(p.structure);
  if (present(record.arranger)) projectPart('arranger').restore(record.arranger, record);
  setSongTitle(p.title);
  setCoachMood(p.mood);
  setValue('tonic', String(p.tonic));
  setValue('mode', p.mode);
  setValue('sevenths', p.seventh ? '1' : '0');
  setTempoField(p.tempo);
  setDefaultBeats(p.beats);
  setValue('rhythmStyle', p.rhythm.style);
  setChecked('rhythmBass', p.rhythm.bass);
  setChecked('rhythmDrums', p.rhythm.drums);
  setChecked('rhythmDrumsDuringRests', p.rhythm.drumsDuringRests);
  writeRestDrums(p.rhythm.drumsDuringRests);
  setValue('rhythmVolume', String(p.rhythm.volume));
  if (field('rhythmSteps')) renderRhythm();
  mixerRestore(record.mixer);
  if (present(record.tuner)) projectPart('tuner').restore(record.tuner, record);
  if (present(record.lab)) projectPart('lab').restore(record.lab, record);
  announceComposerChange('refill');
  songChanged.run();
  projectPart('writer').restore(record.writer, record);
}

type StoredSnapshot = [key: string, raw: string | null][];

function storedSnapshot(): StoredSnapshot {
  return DASH21_KEYS.map((key) => [key, readRaw(key)]);
}

function putBack(snapshot: StoredSnapshot): void {
  for (const [key, raw] of snapshot) {
    if (raw === null) removeStored(key);
    else writeRaw(key, raw);
  }
}

/** Commits `p`; on any error restores the previous work and stored keys, then rethrows. */
export function applyProject(p: PreparedProject): void {
  const stored = storedSnapshot();
  const previous = prepareProject(vonkaProjectPayload());
  try {
    commitProject(p);
  } catch (error) {
    try {
      if (previous.ok) commitProject(previous.project);
    } catch {
      // The stored keys below still come back.
    }
    putBack(stored);
    throw error;
  }
}
