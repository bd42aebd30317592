// What other features may ask of the composer: its progression and song, read only; the actions that
// change them; the project file it carries, the parts other features add to that file, and the slots
// its shortcuts to other features call.
import { byId, fill, type Child } from '../core/dom';
import type { SongKey, SongSections } from '../theory/song-model';
import type { TimedEntry } from '../theory/timed';
import { songPlan, songSections, songTitle } from './song-state';
import { composerKeyChanged, prog } from './state';

export { addChord, changeMode, changeTonic, loadProgression, playScale, type ComposerLoad } from './actions';
export { backupSaid, dash21Backup, finishPendingRestore } from './backup-actions';
export { isLibraryEntry, type LibraryEntry } from './backup-check';
export { composerLinks } from './links';
export { defaultBeats } from './controls';
export { loadProjectText, saveJSON } from './project-actions';
export { projectCapoLoaded } from './project-apply';
export { chooseBackupFile, wireProjectFiles } from './project-files';
export { projectJson, vonkaProjectPayload } from './project-payload';
export { registerProjectPart, type ProjectPart } from './project-parts';
export { MAX_PROG } from './state';

/** The progression as it stands; change it only through the actions. */
export function composerProgression(): readonly Readonly<TimedEntry>[] {
  return prog;
}

export interface ComposerSong {
  readonly sections: Readonly<SongSections>;
  readonly plan: readonly SongKey[];
  readonly title: string;
}

/** The song structure as it stands. */
export function composerSong(): ComposerSong {
  return { sections: songSections, plan: songPlan, title: songTitle };
}

/** Opens the file chooser of the composer's "Ouvrir JSON" button. */
export function chooseProjectFile(): void {
  byId('loadJson')?.click();
}

/** The modes as the composer's selector offers them, copies for another selector. */
export function modeOptions(): Node[] {
  return [...(byId<HTMLSelectElement>('mode')?.options ?? [])].map((option) => option.cloneNode(true));
}

/** The chosen mode's name as the composer's selector shows it; empty before its markup is there. */
export function modeName(): string {
  return byId<HTMLSelectElement>('mode')?.selectedOptions[0]?.textContent ?? '';
}

/** Writes the composer's status line, for work sent there from elsewhere. */
export function composerStatus(parts: Child[]): void {
  const line = byId('saveStatus');
  if (line) fill(line, parts);
}

/** Runs after the key, the mode or a transposition changes. */
export function onComposerKeyChange(fn: () => void): void {
  composerKeyChanged.add(fn);
}
