// The Sound Studio panel: instrument, attack, track levels and pans, echo, preview and WAV export.
import './sound-studio.css';
import { byId, statusLine } from '../core/dom';
import { VONKA_INSTRUMENTS } from './instruments';
import { mixerRestore, mixerRestored, mixerSave, mixerState, type MixerState } from './mixer';
import { previewQueue } from './rhythm-texts';
import { exportAccompanimentMidi } from './midi-export';
import { exportSource } from './export-sources';
import { chosenSource, exportStatus, exportWave } from './sound-studio-export';
import { levelLabel, panLabel } from './sound-studio-texts';
import { playArrangement } from './transport';

export const mixerSetStatus = statusLine('soundStatus');

type Slider = 'guitar' | 'bass' | 'drums' | 'guitarPan' | 'bassPan' | 'drumsPan';
const LEVELS: readonly Slider[] = ['guitar', 'bass', 'drums'];
const PANS: readonly Slider[] = ['guitarPan', 'bassPan', 'drumsPan'];
const CHOICES = ['instrument', 'attack', 'engine'] as const;

const input = (key: string) => byId<HTMLInputElement & HTMLSelectElement>(`mix_${key}`);

export function mixerUpdateLabels(): void {
  for (const key of [...LEVELS, ...PANS]) {
    const shown = byId(`mix_val_${key}`);
    if (shown) shown.textContent = LEVELS.includes(key) ? levelLabel(mixerState[key]) : panLabel(mixerState[key]);
  }
  const name = byId('soundInstrumentName');
  if (name) name.textContent = VONKA_INSTRUMENTS[mixerState.instrument].name;
}

/** Puts the mixer record into the controls. */
function showMixer(): void {
  for (const key of [...LEVELS, ...PANS]) {
    const slider = input(key);
    if (slider) slider.value = String(mixerState[key]);
  }
  for (const key of CHOICES) {
    const select = input(key);
    if (select) select.value = mixerState[key];
  }
  const ambience = input('ambience');
  if (ambience) ambience.checked = mixerState.ambience;
  mixerUpdateLabels();
}

function changed(key: keyof MixerState, value: unknown): void {
  // Through the cleaner, so a control can never store a value outside the record's ranges.
  mixerRestore({ ...mixerState, [key]: value });
  mixerSetStatus(
    mixerSave()
      ? 'Réglages enregistrés. Ils seront appliqués à la prochaine lecture ou export WAV.'
      : 'Réglages appliqués à la prochaine lecture, mais pas enregistrés sur cet appareil (stockage plein ou refusé).',
  );
}

function preview(): void {
  if (playArrangement(previewQueue(exportSource('progression').queue().map((item) => item.chord)), 'preview')) mixerSetStatus('▶ Aperçu de deux accords avec le nouveau son.');
}

export function setupSoundStudio(): void {
  mixerRestored.add(showMixer);
  for (const key of [...LEVELS, ...PANS]) {
    input(key)?.addEventListener('input', (event) => changed(key, Number((event.target as HTMLInputElement).value)));
  }
  for (const key of CHOICES) {
    input(key)?.addEventListener('change', (event) => changed(key, (event.target as HTMLSelectElement).value));
  }
  input('ambience')?.addEventListener('change', (event) => changed('ambience', (event.target as HTMLInputElement).checked));
  byId('soundPreview')?.addEventListener('click', preview);
  byId('soundExportWav')?.addEventListener('click', () => void exportWave());
  byId('soundExportMidi')?.addEventListener('click', () => exportAccompanimentMidi(chosenSource(), exportStatus));
  showMixer();
  mixerSetStatus('Sélectionne un instrument, règle les pistes, puis lance un aperçu ou exporte un WAV.');
}
