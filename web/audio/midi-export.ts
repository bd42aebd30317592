// Saving a chord source's accompaniment as a MIDI file, from any of the buttons that offer it.
import { fileDownload } from '../core/file-download';
import { accompanimentMidi } from './accompaniment-midi';
import { midiFileBytes } from './midi-song';
import { mixerState } from './mixer';
import { rhythmSettings } from './rhythm-settings';
import { exportSource, type WaveSource } from './export-sources';

export const MIDI_TYPE = 'audio/midi';

export function exportAccompanimentMidi(source: WaveSource, report: (text: string) => void): void {
  const { queue, title, midiName } = exportSource(source);
  const items = queue();
  if (!items.length) return report('Ajoute des accords avant l’export MIDI.');
  const name = midiName();
  fileDownload(name, midiFileBytes(accompanimentMidi(items, rhythmSettings(), mixerState.instrument, title())), MIDI_TYPE);
  report(`↓ Export MIDI demandé\u00a0: ${name}`);
}
