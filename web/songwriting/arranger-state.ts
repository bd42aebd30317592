// The page's one arranger project, its selection, its stored record and its place in project files.
import { backupFlush } from '../core/hooks';
import { registerProjectPart } from '../composer/public';
import { readStored, registerCleaner, StorageRefusedError, writeStored } from '../core/storage';
import { arr32Clean, arr32Demo, ARR32_KEY, type Arr32Project } from './arranger-model';

export const ARR32_NOT_SAVED = 'Stockage local saturé : exporte une sauvegarde globale.';

// Empty until the boot loads it: the chord checks need the theory data.
export let arr32Project: Arr32Project = arr32Clean(null);
/** Index of the selected section (0 when the timeline is empty). */
export let arr32Selected = 0;

export function arr32Select(index: number): void {
  arr32Selected = Math.max(0, Math.min(index, arr32Project.sections.length - 1));
}

/** Where refusals go, and what redraws the workspace; the view plugs in. */
const hooks = { status: (_: string) => {}, render: () => {}, stop: () => {} };

export function connectArrangerView(view: typeof hooks): void {
  Object.assign(hooks, view);
}

let unsaved = false;

/** Cleans and writes the project; a refused write is said and the project stays in memory. */
export function arr32Save(): boolean {
  arr32Project = arr32Clean(arr32Project);
  const saved = writeStored(ARR32_KEY, arr32Project);
  unsaved = !saved;
  if (!saved) hooks.status(ARR32_NOT_SAVED);
  return saved;
}

/** The stored project; the demo when nothing readable is stored. */
export function arr32Load(): void {
  arr32Project = readStored(ARR32_KEY, arr32Clean, arr32Demo());
  arr32Selected = 0;
}

/** Stops playback, installs a cleaned copy of `raw`, selects the first section, saves and redraws. */
export function arr32SetProject(raw: unknown): boolean {
  hooks.stop();
  arr32Project = arr32Clean(raw);
  arr32Selected = 0;
  const saved = arr32Save();
  hooks.render();
  return saved;
}

registerCleaner(ARR32_KEY, arr32Clean);

registerProjectPart('arranger', {
  save: () => arr32Clean(arr32Project),
  restore(value) {
    // The stored record is what survives a reload: a refused write fails the load, which then rolls back.
    if (!arr32SetProject(value)) throw new StorageRefusedError(ARR32_KEY);
  },
  hold() {
    const [project, selected, wasUnsaved] = [arr32Project, arr32Selected, unsaved];
    return () => {
      [arr32Project, arr32Selected, unsaved] = [project, selected, wasUnsaved];
      hooks.render();
    };
  },
});

backupFlush.add(() => {
  if (unsaved) arr32Save();
});
