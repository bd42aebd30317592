// The Sound Studio's WAV export: the chosen source's queue rendered offline, then saved.
import { fileDownload } from '../core/file-download';
import { byId, statusLine } from '../core/dom';
import { hostPresent, hostSaveBinary } from '../core/host-bridge';
import { cancellableExport, EXPORT_CANCELLED } from './export-cancel';
import { exportSource, type WaveSource } from './export-sources';
import { offlineContextClass, RenderCancelled, renderDuration, renderPlanOffline } from './offline-render';
import { k33BuildRhythmEvents } from './rhythm-events';
import { rhythmSettings } from './rhythm-settings';
import { WAVE_MAX_BROWSER, WAVE_MAX_HOST, waveRenderingText, waveTooLong } from './sound-studio-texts';
import type { QueueItem } from './transport';
import { pcm16Wave, waveFileName } from './wav';
import { frenchError } from '../core/error-words';

export const exportStatus = statusLine('soundExportStatus');

export function chosenSource(): WaveSource {
  const value = byId<HTMLSelectElement>('soundExportSource')?.value;
  return value === 'song' || value === 'songwriter' ? value : 'progression';
}

export function getWaveQueue(): QueueItem[] {
  return exportSource(chosenSource()).queue();
}

export function getWaveTitle(): string {
  return exportSource(chosenSource()).title();
}

/** Hands a WAV file to the host bridge; throws when the host cannot save files. */
export function androidSaveWave(name: string, bytes: Uint8Array): void {
  if (!hostSaveBinary(name, 'audio/wav', bytes)) throw new Error('Interface de sauvegarde Android absente');
}

let busy = false;

function showProgress(fraction: number | null): void {
  const bar = byId<HTMLProgressElement>('soundExportProgress');
  if (!bar) return;
  bar.hidden = fraction === null;
  if (fraction !== null) bar.value = fraction;
}

export async function exportWave(): Promise<void> {
  if (busy) return;
  const queue = getWaveQueue();
  if (!queue.length) return exportStatus('Ajoute des accords à la source choisie avant d’exporter.');
  const settings = rhythmSettings();
  const plan = k33BuildRhythmEvents(queue, settings, { bass: settings.bass, drums: settings.drums });
  const duration = renderDuration(plan.totalBeats, settings.bpm);
  const host = hostPresent();
  const refusal = waveTooLong(duration, host ? WAVE_MAX_HOST : WAVE_MAX_BROWSER);
  if (refusal) return exportStatus(refusal);
  if (!offlineContextClass()) return exportStatus('Export audio indisponible sur cette version du navigateur Android.');
  const button = byId<HTMLButtonElement>('soundExportWav');
  busy = true;
  if (button) button.disabled = true;
  exportStatus(waveRenderingText(duration));
  showProgress(0);
  const run = cancellableExport('soundExportCancel');
  try {
    const rendered = await renderPlanOffline(plan, settings, { progress: showProgress, signal: run.signal });
    const bytes = pcm16Wave(rendered);
    const name = waveFileName(getWaveTitle());
    if (host) {
      androidSaveWave(name, bytes);
      exportStatus('Choisis le dossier où enregistrer le fichier WAV.');
    } else {
      fileDownload(name, bytes, 'audio/wav');
      exportStatus(`✓ Export WAV créé : ${name}`);
    }
  } catch (error) {
    if (error instanceof RenderCancelled) return exportStatus(EXPORT_CANCELLED);
    exportStatus(`Impossible de générer le WAV : ${frenchError(error)}`);
  } finally {
    run.done();
    busy = false;
    if (button) button.disabled = false;
    showProgress(null);
  }
}
