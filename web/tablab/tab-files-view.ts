// Exporting and importing riff files, from the file input or from the host; nothing changes
// until the whole file has been checked and the user agreed to replace unsaved work.
import { fileDownload } from '../core/file-download';
import { byId } from '../core/dom';
import { hostOpenTab, setHostReceiver } from '../core/host-bridge';
import { tab26ApplyRiff } from './tab-editor';
import { TAB26_FILE_MAX_CHARS, TAB26_TOO_BIG, tab26ReadRiffFile, tab26RiffFileName, tab26RiffFileText } from './tab-files';
import { tab26LibStatus } from './tab-library-view';
import { tab26Stop } from './tab-player';
import { tab26ConfirmReplace, tab26MarkKept, tab26ReplaceRiff, tab26Riff } from './tab-state';

const refuse = (reason: string) => tab26LibStatus('Import impossible : ' + reason);

export function tab26Export(): void {
  fileDownload(tab26RiffFileName(tab26Riff.name), tab26RiffFileText(tab26Riff, new Date()), 'application/json');
  tab26MarkKept();
  tab26LibStatus('↓ Export JSON demandé.');
}

export function tab26ImportText(text: unknown): void {
  const result = tab26ReadRiffFile(typeof text === 'string' ? text : '');
  if (!result.ok) return refuse(result.reason);
  if (!tab26ConfirmReplace()) return;
  tab26Stop();
  tab26ReplaceRiff(result.riff);
  tab26ApplyRiff();
  tab26LibStatus('✓ Riff importé. Clique sur « Enregistrer le riff » pour le conserver dans la bibliothèque.');
}

export async function tab26ImportFile(file: File | undefined): Promise<void> {
  if (!file || file.size > TAB26_FILE_MAX_CHARS) return refuse(TAB26_TOO_BIG);
  let text: string;
  try {
    text = await file.text();
  } catch {
    return refuse('Lecture du fichier impossible.');
  }
  tab26ImportText(text);
}

export function tab26Import(): void {
  hostOpenTab(() => byId<HTMLInputElement>('tab26ImportInput')?.click());
}

export function tab26FilesSetup(): void {
  byId('tab26Export')?.addEventListener('click', tab26Export);
  byId('tab26Import')?.addEventListener('click', tab26Import);
  const input = byId<HTMLInputElement>('tab26ImportInput');
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    void tab26ImportFile(file);
  });
  setHostReceiver('tab26ReceiveNativeFile', tab26ImportText);
}
