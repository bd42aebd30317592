// The riff shared with other programs: a MIDI file, a text tab to paste anywhere, and a pasted text tab
// read into the grid once the whole text is checked and the user agreed to replace unsaved work.
import { MIDI_TYPE } from '../audio/midi-export';
import { midiFileBytes } from '../audio/midi-song';
import { mixerState } from '../audio/mixer';
import { fileDownload } from '../core/file-download';
import { byId, statusLine } from '../core/dom';
import { tab26RiffMidi } from './riff-midi';
import { tab30Settings } from './solo-expression';
import { tab26ApplyRiff } from './tab-editor';
import { tab26RiffFileName } from './tab-files';
import { tab26HasNotes } from './tab-library-starters';
import { tab26Stop } from './tab-player';
import { tab26ConfirmReplace, tab26MarkEdited, tab26ReplaceRiff, tab26Riff } from './tab-state';
import { tab26ReadTextTab, tab26TextTab, tab26TextTabReport } from './text-tab';

const status = statusLine('tabExchangeStatus');

function exportMidi(): void {
  if (!tab26HasNotes(tab26Riff)) return status('Ajoute des notes avant l’export MIDI.');
  const name = tab26RiffFileName(tab26Riff.name, 'mid');
  fileDownload(name, midiFileBytes(tab26RiffMidi(tab26Riff, tab30Settings(), mixerState.instrument)), MIDI_TYPE);
  status(`↓ Export MIDI demandé\u00a0: ${name}`);
}

function exportText(): void {
  if (!tab26HasNotes(tab26Riff)) return status('Ajoute des notes avant l’export en tablature texte.');
  const name = tab26RiffFileName(tab26Riff.name, 'txt');
  fileDownload(name, tab26TextTab(tab26Riff), 'text/plain;charset=utf-8');
  status(`↓ Tablature texte demandée\u00a0: ${name}`);
}

function readPasted(): void {
  const field = byId<HTMLTextAreaElement>('tabTextPaste');
  const result = tab26ReadTextTab(field?.value ?? '', tab26Riff);
  if (!result.ok) return status(`Lecture impossible\u00a0: ${result.reason}`);
  if (!tab26ConfirmReplace()) return status('Lecture annulée\u00a0: ton riff actuel est conservé.');
  tab26Stop();
  tab26ReplaceRiff(result.reading.riff);
  // The pasted riff lives nowhere else yet.
  tab26MarkEdited();
  tab26ApplyRiff();
  status(tab26TextTabReport(result.reading));
}

export function tabExchangeSetup(): void {
  byId('tabMidiExport')?.addEventListener('click', exportMidi);
  byId('tabTextExport')?.addEventListener('click', exportText);
  byId('tabTextRead')?.addEventListener('click', readPasted);
}
