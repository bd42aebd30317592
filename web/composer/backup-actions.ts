// The full backup: saving every stored key with the current project, and restoring it with a reload.
import { confirmAction } from '../core/dom';
import { backupFlush, hookList } from '../core/hooks';
import { readRaw, removeStored, STORAGE_BLOCKED, storageAvailable } from '../core/storage';
import { BACKUP_FORMAT, BACKUP_MAX_BYTES, checkBackup } from './backup-check';
import { DASH21_KEYS, RESTORE_PROJECT_KEY } from './backup-keys';
import { writeBackup, type StorageLike } from './backup-restore';
import { fileDownload } from '../core/file-download';
import { loadProjectText } from './project-actions';
import { backupProjectPayload } from './project-payload';
import { frenchError } from '../core/error-words';


export const BACKUP_FILE = 'vonka_4_9_13_sauvegarde_complete.json';
export const RESTORE_QUESTION =
  'Restaurer cette sauvegarde ? Les projets, progrès, réglages et notes actuellement enregistrés sur cet appareil seront remplacés.';

/** The backup's outcomes and refusals, as status sentences: the shell shows them on its backup lines. */
export const backupSaid = hookList<[string]>();

const backupStatus = (text: string) => backupSaid.run(text);

export function dash21ProjectBackup(): Record<string, unknown> {
  const storage: Record<string, string> = {};
  for (const key of DASH21_KEYS) {
    const raw = readRaw(key);
    if (raw !== null) storage[key] = raw;
  }
  return {
    format: BACKUP_FORMAT,
    version: 1,
    vonkaVersion: '5.0.0',
    exportedAt: new Date().toISOString(),
    currentProject: backupProjectPayload(),
    storage,
  };
}

export function utf8Length(text: string): number {
  return new TextEncoder().encode(text).length;
}

export function dash21Backup(): void {
  try {
    backupFlush.run();
  } catch {
    // The backup then holds the last stored values.
  }
  // Without readable storage the file would hold none of the stored work.
  if (!storageAvailable()) {
    backupStatus(`Sauvegarde impossible : ${STORAGE_BLOCKED}`);
    return;
  }
  try {
    const text = JSON.stringify(dash21ProjectBackup(), null, 2);
    if (utf8Length(text) > BACKUP_MAX_BYTES) throw new Error('La bibliothèque est trop volumineuse pour une sauvegarde unique (12 Mo).');
    fileDownload(BACKUP_FILE, text, 'application/json');
    backupStatus('✓ Sauvegarde complète demandée. Conserve le fichier dans un emplacement sûr.');
  } catch (error) {
    backupStatus(`Sauvegarde impossible : ${frenchError(error)}`);
  }
}

export interface RestoreEnv {
  store: StorageLike;
  confirm(question: string): boolean;
  reload(): void;
}

const pageEnv = (): RestoreEnv => ({
  store: localStorage,
  confirm: confirmAction,
  reload: () => location.reload(),
});

/** Checks the whole text, asks, writes with rollback; false when nothing was written. */
export function restoreBackupText(text: string, env: RestoreEnv): boolean {
  try {
    const check = checkBackup(JSON.parse(text));
    if (!check.ok) throw new Error(check.reason);
    if (!env.confirm(RESTORE_QUESTION)) {
      backupStatus('Restauration annulée.');
      return false;
    }
    const failure = writeBackup(env.store, check.values, JSON.stringify(check.project));
    if (failure !== null) throw new Error(`Stockage insuffisant : données précédentes conservées autant que possible. ${failure}`);
  } catch (error) {
    backupStatus(`Restauration impossible : ${frenchError(error)}`);
    return false;
  }
  env.reload();
  return true;
}

export async function dash21ImportFile(file: File | null | undefined, env?: RestoreEnv): Promise<boolean> {
  if (!env && !storageAvailable()) {
    backupStatus(`Restauration impossible : ${STORAGE_BLOCKED}`);
    return false;
  }
  if (!file || file.size > BACKUP_MAX_BYTES) {
    backupStatus('Fichier trop volumineux : maximum 12 Mo.');
    return false;
  }
  let text: string;
  try {
    text = await file.text();
  } catch {
    backupStatus('Lecture du fichier impossible.');
    return false;
  }
  return restoreBackupText(text, env ?? pageEnv());
}

/**
 * At start, after a restore: the project it carried replaces the current one (already agreed to).
 * True when a restore was pending, whatever came of it.
 */
export function finishPendingRestore(): boolean {
  const text = readRaw(RESTORE_PROJECT_KEY);
  if (text === null) return false;
  removeStored(RESTORE_PROJECT_KEY);
  try {
    JSON.parse(text);
  } catch (error) {
    backupStatus(`Projet courant non restauré : ${frenchError(error)}`);
    return true;
  }
  const result = loadProjectText(text, { confirmed: true });
  backupStatus(result.outcome === 'refused' ? `Projet courant non restauré : ${result.reason}` : '✓ Données restaurées depuis la sauvegarde.');
  return true;
}
