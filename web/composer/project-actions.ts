// Saving and opening project files from the composer and the song panel.
import { rhythmSettings } from '../audio/rhythm-settings';
import { confirmAction, statusLine } from '../core/dom';
import { FILE_LIMITS, fileTooBig } from '../core/file-limits';
import { playbackSettings } from '../audio/playback-settings';
import { fileDownload } from '../core/file-download';
import { applyProject } from './project-apply';
import { prepareProjectText } from './project-check';
import { projectJson, vonkaProjectPayload } from './project-payload';
import { progressionSheet } from './project-sheet';
import { songDisplayTitle, songFileName } from '../core/project-slug';
import { songTitle } from './song-state';
import { prog } from './state';
import { frenchError } from '../core/error-words';

export const setStatus = statusLine('saveStatus');
export const songStatus = statusLine('songStatus');

export const LOAD_QUESTION =
  'Ouvrir ce fichier ? La composition, les chansons, l’arrangement, le mixage, l’accordeur et le Guitar Lab actuels seront remplacés.';

export function saveJSON(): void {
  fileDownload('ma_progression_vonka.json', projectJson(vonkaProjectPayload()), 'application/json');
  setStatus('Composition enregistrée en JSON.');
}

export function saveSongJSON(): void {
  const payload = vonkaProjectPayload();
  fileDownload(songFileName(songTitle), projectJson(payload), 'application/json');
  songStatus(`✓ Chanson « ${songDisplayTitle(songTitle)} » sauvegardée en JSON. Ouvre ce fichier avec « Ouvrir une chanson » pour la retrouver.`);
}

export function saveTXT(): void {
  fileDownload('ma_progression_vonka.txt', progressionSheet(prog, playbackSettings().tempo, rhythmSettings()), 'text/plain;charset=utf-8');
  setStatus('Export texte effectué.');
}

export interface LoadOptions {
  fromSongBuilder?: boolean;
  /** The user already agreed (a full restore, a library entry opened after its own question). */
  confirmed?: boolean;
  /** Another status line that also gets the composer's message (a load started away from the composer). */
  report?: (text: string) => void;
}

export type LoadResult = { outcome: 'loaded' | 'cancelled' } | { outcome: 'refused'; reason: string };

function refuse(reason: string, options: LoadOptions): LoadResult {
  const text = `Impossible de charger ce fichier : ${reason}`;
  setStatus(text);
  options.report?.(text);
  if (options.fromSongBuilder) songStatus(text);
  return { outcome: 'refused', reason };
}

/** Checks the whole text, asks, then replaces the current work in one step. */
export function loadProjectText(text: string, options: LoadOptions = {}): LoadResult {
  const fromSongBuilder = options.fromSongBuilder ?? false;
  const prepared = prepareProjectText(text);
  if (!prepared.ok) return refuse(prepared.reason, options);
  if (!options.confirmed && !confirmAction(LOAD_QUESTION)) {
    const cancelled = 'Ouverture annulée : ta composition actuelle est conservée.';
    setStatus(cancelled);
    options.report?.(cancelled);
    if (fromSongBuilder) songStatus('Ouverture annulée : ta chanson actuelle est conservée.');
    return { outcome: 'cancelled' };
  }
  try {
    applyProject(prepared.project);
  } catch (error) {
    return refuse(frenchError(error), options);
  }
  setStatus('Composition restaurée.');
  if (fromSongBuilder) songStatus(`✓ Chanson « ${songTitle} » chargée, avec ses sections et leur ordre.`);
  return { outcome: 'loaded' };
}

export async function loadJSON(file: Blob, fromSongBuilder = false, options: Omit<LoadOptions, 'fromSongBuilder'> = {}): Promise<LoadResult> {
  const tooBig = fileTooBig(file, FILE_LIMITS.project);
  if (tooBig) return refuse(tooBig, { ...options, fromSongBuilder });
  let text: string;
  try {
    text = await file.text();
  } catch {
    const reason = 'lecture impossible';
    if (fromSongBuilder) songStatus('Impossible de lire le fichier sélectionné.');
    else setStatus(`Impossible de charger ce fichier : ${reason}`);
    return { outcome: 'refused', reason };
  }
  return loadProjectText(text, { ...options, fromSongBuilder });
}
