// What a workspace switch asks of the features: stop what belongs to the workspaces being left,
// refresh the one being entered, and the entry operations that open a workspace on a given view.
// The rules (which stop runs when) live here; features only register functions under these names.
import { hookList } from './hooks';
import type { TunerMode, WorkspaceName } from './workspace-table';

/** Each stop runs on every switch unless the workspace shown is the one it belongs to, in this order. */
export const STOP_TABLE = [
  ['fiveMinuteSession', 'practice5'],
  ['firstSongsPlayback', 'firstsongs'],
  ['firstRiffPlayback', 'firstriff'],
  ['arrangerPlayback', 'arranger'],
  ['masterPlayback', 'master'],
  ['tabPlayback', 'tab'],
  ['rhythmTrainer', 'coach'],
  ['drill', 'coach'],
  ['metronome', 'coach'],
  ['workshopMicrophone', 'advanced'],
  ['pentatonicWorkshop', 'advanced'],
  ['jamWorkshop', 'advanced'],
  ['academy', 'academy'],
  ['lessonMicrophone', 'learn'],
  ['labMicrophone', 'lab'],
  ['tuner', 'tuner'],
] as const satisfies readonly (readonly [string, WorkspaceName])[];

export type StopSlot = (typeof STOP_TABLE)[number][0];

/** The stop slots that run when `where` is shown, in table order. */
export function stopsLeaving(where: string): StopSlot[] {
  return STOP_TABLE.filter(([, keep]) => keep !== where).map(([slot]) => slot);
}

/** Entry operations: they show their workspace themselves, then render; `option` names a tab. */
export type EntryName = 'coach' | 'master' | 'tab' | 'reference' | 'lab';

/**
 * Runs after the stops of every switch, with the workspace left (null before the first) and the one
 * shown: the audio layer closes the contexts nothing plays on any more.
 */
export const switchedAway = hookList<[left: string | null, shown: string]>();

const stops = new Map<StopSlot, () => void>();
const enters = new Map<WorkspaceName, (tunerMode: TunerMode) => void>();
const entries = new Map<EntryName, (option?: string) => void>();
let chordCountProvider: () => number = () => 0;

function registerOnce<K, V>(map: Map<K, V>, key: K, fn: V, kind: string): void {
  if (map.has(key)) throw new Error(`${kind} « ${String(key)} » déjà enregistré`);
  map.set(key, fn);
}

/** A stop must do nothing when its feature is idle: it runs on every switch away. */
export function registerStop(slot: StopSlot, fn: () => void): void {
  registerOnce(stops, slot, fn, 'arrêt');
}

/** Runs after the workspace is shown; the tuner's receives the mode it was asked for. */
export function registerEnter(workspace: WorkspaceName, fn: (tunerMode: TunerMode) => void): void {
  registerOnce(enters, workspace, fn, 'entrée');
}

export function registerEntry(name: EntryName, fn: (option?: string) => void): void {
  registerOnce(entries, name, fn, 'accès');
}

/** The composer supplies the number of entries of its progression, shown on the dashboard. */
export function registerChordCount(fn: () => number): void {
  chordCountProvider = fn;
}

// A failing feature must not leave the page stuck between two workspaces.
export function guarded(run: () => void): void {
  try {
    run();
  } catch (error) {
    console.error(error);
  }
}

export function runStop(slot: StopSlot): void {
  const fn = stops.get(slot);
  if (fn) guarded(fn);
}

export function runStopsLeaving(where: string): void {
  for (const slot of stopsLeaving(where)) runStop(slot);
}

/** Quitting leaves every workspace, the one shown included: nothing may keep running, the microphone least of all. */
export function runEveryStop(): void {
  for (const [slot] of STOP_TABLE) runStop(slot);
}

export function runEnter(where: string, tunerMode: TunerMode): void {
  const fn = enters.get(where as WorkspaceName);
  if (fn) guarded(() => fn(tunerMode));
}

export function entryFor(name: EntryName): ((option?: string) => void) | undefined {
  return entries.get(name);
}

export function chordCount(): number {
  return chordCountProvider();
}
