// The lab's live state: stored after every change, carried in project files and flushed before a backup.
import { registerProjectPart } from '../composer/public';
import { backupFlush, hookList } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { labCleanState, labDefaultState, type LabState } from './lab-state';
import { LAB_KEY } from './lab-tables';

export let labState: LabState = labDefaultState();

/** The lab's views redraw on it after the state was replaced (a load, a project). */
export const labReplaced = hookList();

/** A change that storage refused, to try again before a backup. */
let unsaved = false;

/** A refused write only warns: the state stays in memory and goes out with the next project file. */
export function labPersist(): boolean {
  const saved = writeStored(LAB_KEY, labState);
  unsaved = !saved;
  if (!saved) console.warn('Guitar Lab: espace local insuffisant');
  return saved;
}

export function labExportState(): LabState {
  return labCleanState(JSON.parse(JSON.stringify(labState)));
}

/** Takes a stored or loaded record, cleaned; stored only when it changes something. */
export function labRestoreState(raw: unknown): void {
  const before = JSON.stringify(labState);
  labState = labCleanState(raw);
  if (JSON.stringify(labState) !== before) labPersist();
  labReplaced.run();
}

export function labLoadStored(): void {
  labState = readStored(LAB_KEY, labCleanState, labDefaultState());
}

registerCleaner(LAB_KEY, labCleanState);
registerProjectPart('lab', { save: labExportState, restore: labRestoreState });
// Every change is written at once, so only a refused one needs writing before a backup.
backupFlush.add(() => {
  if (unsaved) labPersist();
});
