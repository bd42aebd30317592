// The composer's rhythm panel: style, parts, volume and tempo, the pattern of one bar lit in step
// with the transport, and its play, stop and try buttons.
import './rhythm-panel.css';
import { C } from '../core/config';
import { byId, el, fill, statusLine } from '../core/dom';
import { hookList } from '../core/hooks';
import { playbackChanged, playbackSettings, setPlaybackSettings, type PlaybackPatch, type PlaybackSettings } from './playback-settings';
import { stop } from './players';
import { rhythmSettings, readRestDrums, writeRestDrums } from './rhythm-settings';
import { RHYTHM, rhythmStyle } from './rhythm-styles';
import { playingLine, previewQueue, RHYTHM_LEGEND, rhythmCells } from './rhythm-texts';
import { playArrangement, transport, transportHooks } from './transport';

const rhythmStatus = statusLine('rhythmStatus');

/** The composer plugs in its play action and its progression (the preview's first chord). */
export const composerPlayback: { play?: () => void; progression?: () => readonly unknown[] } = {};

/** Players that follow the rhythm settings (arranger, tab playback) stop themselves on a change. */
export const rhythmSettingsChanged = hookList();

export function renderRhythm(step = -1): void {
  const settings = rhythmSettings();
  const description = byId('rhythmDescription');
  if (description) description.textContent = rhythmStyle(settings.style).description + RHYTHM_LEGEND;
  const steps = byId('rhythmSteps');
  if (steps) {
    fill(
      steps,
      rhythmCells(settings.style).map((cell, i) =>
        el('li', { class: i === step ? 'rhythm-cell active' : 'rhythm-cell', attrs: { 'aria-current': i === step ? 'step' : undefined } }, [
          el('b', { text: cell.mark }),
          el('span', { text: cell.count }),
        ]),
      ),
    );
  }
  const readout = byId('tempoReadout');
  if (readout) readout.textContent = `${settings.bpm} BPM`;
  const slider = byId<HTMLInputElement>('rhythmTempo');
  if (slider) slider.value = String(settings.bpm);
  const volume = byId('rhythmVolumeValue');
  if (volume) volume.textContent = `${settings.volume} %`;
}

/** A playback keeps the settings it started with: any change stops it instead. */
function settingsChanged(): void {
  if (transport) stop();
  rhythmSettingsChanged.run();
  renderRhythm();
}

const box = (id: string) => byId<HTMLInputElement>(id);

/** The panel's controls show the settings, whoever changed them (a load, a song sent to the composer). */
function showPlayback(settings: PlaybackSettings): void {
  const style = byId<HTMLSelectElement>('rhythmStyle');
  if (style) style.value = settings.style;
  for (const [id, on] of [['rhythmBass', settings.bass], ['rhythmDrums', settings.drums], ['rhythmDrumsDuringRests', settings.drumsDuringRests]] as const) {
    const node = box(id);
    if (node) node.checked = on;
  }
  const volume = box('rhythmVolume');
  if (volume && Number(volume.value) !== settings.volume) volume.value = String(settings.volume);
}

playbackChanged.add((settings) => {
  showPlayback(settings);
  settingsChanged();
});

/** Each control writes its own setting. */
function writes(id: string, type: string, patch: (node: HTMLInputElement & HTMLSelectElement) => PlaybackPatch): void {
  const node = byId<HTMLInputElement & HTMLSelectElement>(id);
  node?.addEventListener(type, () => setPlaybackSettings(patch(node)));
}

transportHooks.started.add(() => renderRhythm());
transportHooks.marked.add((mark) => {
  renderRhythm(mark.cell);
  rhythmStatus(playingLine(mark));
});
transportHooks.stopped.add((source) => {
  if (source) rhythmStatus('■ Lecture arrêtée.');
  // The panel reads the theory data, absent until the boot has loaded it.
  if (C) renderRhythm();
});
transportHooks.ended.add(() => rhythmStatus('✓ Lecture terminée.'));
transportHooks.message.add(rhythmStatus);

export function setupRhythm(): void {
  const style = byId<HTMLSelectElement>('rhythmStyle');
  if (style && !style.options.length) {
    for (const [key, { name }] of Object.entries(RHYTHM)) style.append(el('option', { text: name, attrs: { value: key } }));
  }
  setPlaybackSettings({ drumsDuringRests: readRestDrums() });
  showPlayback(playbackSettings());
  box('rhythmDrumsDuringRests')?.addEventListener('change', (event) => writeRestDrums((event.target as HTMLInputElement).checked));
  writes('rhythmStyle', 'change', (node) => ({ style: node.value }));
  writes('rhythmBass', 'change', (node) => ({ bass: node.checked }));
  writes('rhythmDrums', 'change', (node) => ({ drums: node.checked }));
  writes('rhythmDrumsDuringRests', 'change', (node) => ({ drumsDuringRests: node.checked }));
  writes('rhythmVolume', 'input', (node) => ({ volume: node.value }));
  writes('rhythmTempo', 'input', (node) => ({ tempo: node.value }));
  byId('rhythmPlay')?.addEventListener('click', () => composerPlayback.play?.());
  byId('rhythmStop')?.addEventListener('click', () => stop());
  byId('rhythmPreview')?.addEventListener('click', () => {
    playArrangement(previewQueue(composerPlayback.progression?.() ?? []), 'preview');
  });
  renderRhythm();
  rhythmStatus('Choisis un style puis joue ta progression.');
}
