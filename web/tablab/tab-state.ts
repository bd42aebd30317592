// The riff being edited, its selection, undo history and stored records. The editor, the players,
// the arranger and the Jam workshop all read and replace the riff through here.
import { confirmAction, statusLine } from '../core/dom';
import { hookList } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { TabHistory } from './tab-history';
import {
  tab26Blank, tab26Clean, tab26LibraryClean, tab26StatsClean, type LibraryEntry, type Riff, type TabStats,
} from '../theory/tab-model';

export const TAB26_CURRENT_KEY = 'vonka26.tab.current';
export const TAB26_LIBRARY_KEY = 'vonka26.tab.library';
export const TAB26_STATS_KEY = 'vonka26.tab.stats';

registerCleaner(TAB26_CURRENT_KEY, tab26Clean);
registerCleaner(TAB26_LIBRARY_KEY, tab26LibraryClean);
registerCleaner(TAB26_STATS_KEY, tab26StatsClean);

export let tab26Riff: Riff = tab26Blank();
export let tab26Library: LibraryEntry[] = [];
export let tab26Stats: TabStats = tab26StatsClean(null);
/** Selected step index and string index (0 = low Mi). */
export const tab26Selection = { step: 0, string: 0 };
export const tab31History = new TabHistory();

/** Runs before every change of the riff: the tab player stops here without a message. */
export const tab26BeforeEdit = hookList();
/** Runs when an undo snapshot is recorded or restored: pending phrase variants no longer apply. */
export const tab31SnapshotMoved = hookList();
/** Runs after every redraw of the grid (the loop selectors follow the step count). */
export const tab26GridRedrawn = hookList();

// Edits since the riff was last loaded or kept: replacing it then asks first.
let unsaved = false;

export const tab26Status = statusLine('tab26EditStatus');

export function tab26ReadStored(): void {
  tab26Riff = readStored(TAB26_CURRENT_KEY, tab26Clean, tab26Blank());
  tab26Library = readStored(TAB26_LIBRARY_KEY, tab26LibraryClean, []);
  tab26Stats = readStored(TAB26_STATS_KEY, tab26StatsClean, tab26StatsClean(null));
}

/** Saves the riff being edited; false (and the saturation message) when storage refused it. */
export function tab26Store(): boolean {
  const ok = writeStored(TAB26_CURRENT_KEY, tab26Riff);
  if (!ok) tab26Status('Stockage saturé : exporte ton riff JSON.');
  return ok;
}

/** Makes a cleaned copy of `raw` the riff being edited, selection on step 1, string 0. */
export function tab26ReplaceRiff(raw: unknown): void {
  tab26Riff = tab26Clean(structuredClone(raw));
  tab26Selection.step = 0;
  tab26Selection.string = 0;
  unsaved = false;
}

/** A restored undo snapshot: the selection stays, kept inside the riff. */
export function tab26RestoreSnapshot(riff: Riff): void {
  tab26Riff = tab26Clean(riff);
  tab26Selection.step = Math.min(tab26Selection.step, tab26Riff.steps.length - 1);
  tab26Selection.string = Math.min(5, Math.max(0, tab26Selection.string));
  unsaved = true;
}

export function tab26MarkEdited(): void {
  unsaved = true;
}

/** The riff now also lives elsewhere (library, file): replacing it needs no question. */
export function tab26MarkKept(): void {
  unsaved = false;
}

/** Before opening or importing a riff: asks when the current one holds unsaved changes. */
export function tab26ConfirmReplace(): boolean {
  return !unsaved || confirmAction('Remplacer le riff en cours ? Les modifications non enregistrées seront perdues.');
}
