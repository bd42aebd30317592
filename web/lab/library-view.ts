// The library tab: snapshots of the whole project kept on this device, opened, exported and imported.
import { fileDownload } from '../core/file-download';
import { loadProjectText, projectJson, vonkaProjectPayload } from '../composer/public';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { songwriterSong } from '../songwriting/public';
import {
  cleanLibrary, countText, entryMeta, importLibrary, LIBRARY_FILE, LIBRARY_IMPORT_MAX_BYTES, LIBRARY_KEY, LIBRARY_MAX,
  libraryFile, libraryName, type LibraryEntry,
} from './library';
import { frenchError } from '../core/error-words';

const libraryStatus = statusLine('labLibraryStatus');
const STORAGE_FULL = 'Stockage plein : exporte tes projets JSON et libère de l’espace.';

let library: LibraryEntry[] = [];

/** Stores `next` as the library; on a refusal the library stays as it was and the user is told. */
function commit(next: LibraryEntry[]): boolean {
  if (!writeStored(LIBRARY_KEY, next)) {
    libraryStatus(STORAGE_FULL);
    return false;
  }
  library = next;
  renderLibrary();
  return true;
}

/** The whole current project, without the arranger. */
function snapshot(): Record<string, unknown> {
  const { arranger: _arranger, ...project } = vonkaProjectPayload();
  return project;
}

function saveToLibrary(): void {
  const field = byId<HTMLInputElement>('labProjectName');
  const name = libraryName(field?.value ?? '', songwriterSong().title);
  if (library.length >= LIBRARY_MAX) {
    return libraryStatus('Limite de 40 projets atteinte. Supprime une ancienne version ou exporte la bibliothèque.');
  }
  const entry: LibraryEntry = { name, saved: new Date().toISOString(), project: snapshot() };
  if (commit([entry, ...library])) {
    libraryStatus(`« ${name} » enregistré sur cet appareil. Pense aussi à exporter le JSON.`);
  }
}

function openSnapshot(entry: LibraryEntry): void {
  const result = loadProjectText(JSON.stringify(entry.project), { report: libraryStatus });
  if (result.outcome === 'loaded') libraryStatus(`Ouverture du projet « ${entry.name} » demandée. Consulte Songwriter ou Studio.`);
}

function removeEntry(entry: LibraryEntry): void {
  if (!confirmAction(`Supprimer « ${entry.name} » de la bibliothèque locale ?`)) return;
  commit(library.filter((item) => item !== entry));
}

function row(entry: LibraryEntry, index: number): HTMLElement {
  const button = (text: string, label: string, click: () => void) =>
    el('button', { text, attrs: { type: 'button', 'aria-label': `${label} « ${entry.name} »` }, on: { click } });
  return el('li', {}, [
    el('strong', { text: entry.name }),
    el('span', { class: 'muted', text: entryMeta(entry) }),
    button('Ouvrir', 'Ouvrir', () => openSnapshot(entry)),
    button('Exporter', 'Exporter', () => fileDownload(`vonka_${index + 1}.json`, projectJson(entry.project), 'application/json')),
    button('Supprimer', 'Supprimer', () => removeEntry(entry)),
  ]);
}

export function renderLibrary(): void {
  statusLine('labLibraryCount')(countText(library.length));
  const list = byId('labLibraryList');
  if (!list) return;
  fill(list, library.length
    ? library.map(row)
    : [el('li', { class: 'muted', text: 'Aucun morceau enregistré. Tu peux sauvegarder ta composition actuelle ci-dessus.' })]);
}

async function importFile(file: File): Promise<void> {
  if (file.size > LIBRARY_IMPORT_MAX_BYTES) return libraryStatus('Fichier trop volumineux (maximum 8 Mo).');
  let result: ReturnType<typeof importLibrary>;
  try {
    result = importLibrary(library, JSON.parse(await file.text()));
  } catch (error) {
    return libraryStatus(`Impossible d’importer : ${frenchError(error)}`);
  }
  if (!result.ok) return libraryStatus(`Impossible d’importer : ${result.reason}`);
  if (commit(result.items)) libraryStatus(`${result.added} morceau(x) importé(s).`);
}

export function wireLibrary(): void {
  library = readStored(LIBRARY_KEY, cleanLibrary, []);
  byId('labLibrarySave')?.addEventListener('click', saveToLibrary);
  byId('labLibraryExport')?.addEventListener('click', () => fileDownload(LIBRARY_FILE, libraryFile(library), 'application/json'));
  const input = byId<HTMLInputElement>('labLibraryFile');
  byId('labLibraryImport')?.addEventListener('click', () => input?.click());
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    if (file) void importFile(file);
  });
}

registerCleaner(LIBRARY_KEY, cleanLibrary);
