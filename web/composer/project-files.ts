// The file buttons of project files and backups: the composer's and the backup fold's. The home
// dashboard's setup wires them, then finishes a pending restore; other pages' buttons ask through
// `dash21Backup` and `chooseBackupFile`.
import { exportAccompanimentMidi } from '../audio/midi-export';
import { byId } from '../core/dom';
import { dash21Backup, dash21ImportFile } from './backup-actions';
import { loadJSON, saveJSON, saveTXT, setStatus } from './project-actions';
import './song-view';

/** A hidden file input behind a button; cleared after each choice so the same file can be chosen again. */
function wireFileInput(buttonIds: string[], inputId: string, open: (file: File | undefined) => void): void {
  const input = byId<HTMLInputElement>(inputId);
  if (!input) return;
  for (const id of buttonIds) byId(id)?.addEventListener('click', () => input.click());
  input.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    open(file);
  });
}

export function wireProjectFiles(): void {
  byId('saveJson')?.addEventListener('click', saveJSON);
  byId('saveMidi')?.addEventListener('click', () => exportAccompanimentMidi('progression', setStatus));
  byId('saveTxt')?.addEventListener('click', saveTXT);
  wireFileInput(['loadJson'], 'loadFile', (file) => file && void loadJSON(file));
  byId('dash21Backup')?.addEventListener('click', dash21Backup);
  wireFileInput(['dash21Restore'], 'dash21BackupFile', (file) => void dash21ImportFile(file));
}

/** Opens the file chooser of the backup fold's "restore" button. */
export function chooseBackupFile(): void {
  byId('dash21BackupFile')?.click();
}
