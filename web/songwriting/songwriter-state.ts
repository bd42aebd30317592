// The page's one song, its stored record and its place in project files and backups.
import { backupFlush } from '../core/hooks';
import { composerSong, registerProjectPart } from '../composer/public';
import { registerCleaner, StorageRefusedError, writeStored } from '../core/storage';
import { isRecord } from '../core/coerce';
import { swClean, swDefaultSong, type SwSong } from './songwriter-record';
import { swFromComposerSong } from './songwriter-sections';

export const SW_KEY = 'vonka.songwriter.1.7';
export const SW_NOT_SAVED = 'La chanson n’a pas pu être enregistrée sur cet appareil (stockage plein ou refusé) : elle reste en mémoire, sauvegarde le projet.';

export let songwriter: SwSong = swDefaultSong();

/** Where the song's sentences go; the view plugs its status line in. */
let report: (message: string) => void = () => {};
/** Rebuilds the cards and the preview; the view plugs itself in. */
let rebuild: () => void = () => {};

export function connectSongwriterView(status: (message: string) => void, render: () => void): void {
  report = status;
  rebuild = render;
}

/** A change that storage refused, to try again before a backup. */
let unsaved = false;

/** Writes the song; a refused write is said on the status line and returns false. */
export function swPersist(): boolean {
  const saved = writeStored(SW_KEY, songwriter);
  unsaved = !saved;
  if (!saved) report(SW_NOT_SAVED);
  return saved;
}

/**
 * Replaces the song by a stored or loaded record; a project from before the songwriter had its own
 * part gives its composer sections (the plan is already restored by then). Returns whether it was saved.
 */
export function swRestore(record: unknown, oldSections?: unknown, oldTitle?: unknown): boolean {
  if (isRecord(record) && Array.isArray(record.sections)) songwriter = swClean(record);
  else if (isRecord(oldSections)) songwriter = swFromComposerSong(oldSections, composerSong().plan, oldTitle);
  else songwriter = swDefaultSong();
  const saved = swPersist();
  rebuild();
  return saved;
}

registerCleaner(SW_KEY, swClean);

registerProjectPart('writer', {
  // Saved as it stands: cleaning would hand out fresh section ids on every save.
  save: () => songwriter,
  restore(value, record) {
    // The stored record is what survives a reload: a refused write fails the load, which then rolls back.
    if (!swRestore(value, record.songSections, record.songTitle)) throw new StorageRefusedError(SW_KEY);
  },
  hold() {
    const [song, wasUnsaved] = [songwriter, unsaved];
    return () => {
      [songwriter, unsaved] = [song, wasUnsaved];
      rebuild();
    };
  },
});

// Every change is written at once, so only a refused one needs writing before a backup.
backupFlush.add(() => {
  if (unsaved) swPersist();
});
