// Replacing the current work by a prepared project. The commit runs as one step: when any part of it
// throws, the previous project and every key it touched are put back, so a failure never leaves half a load.
import { mixerRestore } from '../audio/mixer';
import { setPlaybackSettings } from '../audio/playback-settings';
import { stop } from '../audio/players';
import { writeRestDrums } from '../audio/rhythm-settings';
import { hookList } from '../core/hooks';
import { openStorageJournal } from '../core/storage';
import { setCapo } from '../theory/capo';
import { setMode, setSeventh, setTonic } from '../theory/key-state';
import { setSelectedPositions } from '../theory/positions';
import { setCoachMood, setDefaultBeats } from './controls';
import { prepareProject, type PreparedProject } from './project-check';
import { holdProjectParts, projectPart } from './project-parts';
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

/** Runs when a project load has set the capo: the header words its hint as a load does. */
export const projectCapoLoaded = hookList<[capo: number]>();

const present = (value: unknown) => value !== undefined && value !== null;

/** Every change of a project load, in order. */
function projectSteps(p: PreparedProject): (() => void)[] {
  const { record } = p;
  return [
    () => {
      stop();
      setTonic(p.tonic);
      setMode(p.mode);
      setSeventh(p.seventh);
      setProg(p.chords);
      setCapo(p.capo);
      projectCapoLoaded.run(p.capo);
      setSelectedPositions(p.positions);
      setSongSections(p.sections);
      setSongStructure(p.structure);
    },
    () => {
      if (present(record.arranger)) projectPart('arranger').restore(record.arranger, record);
    },
    () => {
      setSongTitle(p.title);
      setCoachMood(p.mood);
      setValue('tonic', String(p.tonic));
      setValue('mode', p.mode);
      setValue('sevenths', p.seventh ? '1' : '0');
      setDefaultBeats(p.beats);
      writeRestDrums(p.rhythm.drumsDuringRests);
      setPlaybackSettings({ ...p.rhythm, tempo: p.tempo });
      mixerRestore(record.mixer);
    },
    () => {
      if (present(record.tuner)) projectPart('tuner').restore(record.tuner, record);
    },
    () => {
      if (present(record.lab)) projectPart('lab').restore(record.lab, record);
    },
    () => {
      announceComposerChange('refill');
      songChanged.run();
    },
    () => projectPart('writer').restore(record.writer, record),
  ];
}

export function commitProject(p: PreparedProject): void {
  for (const step of projectSteps(p)) step();
}

/** Puts back a project whatever refuses: a full storage must not stop the later parts from returning. */
function commitEveryStep(p: PreparedProject): void {
  for (const step of projectSteps(p)) {
    try {
      step();
    } catch {
      // Storage comes back from the journal; the parts' memory from their hold.
    }
  }
}

/** Commits `p`; on any error puts the previous work, in memory and in storage, back as it was, then rethrows. */
export function applyProject(p: PreparedProject): void {
  const previous = prepareProject(vonkaProjectPayload());
  const held = holdProjectParts();
  const journal = openStorageJournal();
  try {
    commitProject(p);
  } catch (error) {
    if (previous.ok) commitEveryStep(previous.project);
    for (const putBack of held) putBack();
    journal.undo();
    throw error;
  } finally {
    journal.close();
  }
}
