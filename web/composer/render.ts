// The composer page's views that follow the key: degree buttons, presets, the neck, the header
// mirrors; and `renderAll`, which redraws every composer view in its fixed order. The studio redraws
// them on every entry, so while it is hidden only the selectors, which other features read, follow.
import { playbackSettings } from '../audio/playback-settings';
import { C } from '../core/config';
import { byId, el, fill, statusLine } from '../core/dom';
import { drawIfShown } from '../core/shown-draws';
import { mode, seventh, tonic } from '../theory/key-state';
import { chordName } from '../theory/names';
import { renderFretboard } from '../views/fretboard';
import { triads } from '../theory/scales';
import { addChord } from './actions';
import { renderCoach } from './coach-view';
import { renderDiagrams } from './diagrams-view';
import { renderLibrary, renderLibraryScaleChords } from './library-panel';
import { renderProgression } from './progression-view';
import { renderQuickAdd } from './quick-add';
import { showing } from './state';

/** The composer's status line. */
export const setStatus = statusLine('saveStatus');

export const CUSTOM_PRESET = '-1';

export function renderDegrees(): void {
  const target = byId('degrees');
  if (!target) return;
  fill(
    target,
    triads().map((chord) =>
      el('button', { class: 'k497-degree', attrs: { type: 'button' }, on: { click: () => addChord(chord) } }, [
        el('span', { class: 'k497-degree-label', text: chord.degree }),
        el('strong', { text: chordName(chord) }),
        el('span', { class: 'k497-degree-add', text: '+ ajouter' }),
      ]),
    ),
  );
}

/** The presets of the current mode, after "Ma progression personnalisée"; none selected. */
export function renderPresets(): void {
  const select = byId<HTMLSelectElement>('preset');
  if (!select) return;
  select.replaceChildren(
    el('option', { text: 'Ma progression personnalisée', attrs: { value: CUSTOM_PRESET } }),
    ...C.presets[mode].map(([label], i) => el('option', { text: label, attrs: { value: String(i) } })),
  );
  select.value = CUSTOM_PRESET;
}

export function resetPreset(): void {
  const select = byId<HTMLSelectElement>('preset');
  if (select) select.value = CUSTOM_PRESET;
}

export function renderNeck(): void {
  for (const [id, on] of [['showScale', showing === 'scale'], ['showChord', showing === 'chord']] as const) {
    byId(id)?.setAttribute('aria-pressed', String(on));
  }
  renderFretboard('fretboard');
}

function setValue(id: string, value: string): void {
  const control = byId<HTMLInputElement | HTMLSelectElement>(id);
  if (control && control.value !== value) control.value = value;
}

/** The key selectors follow the key state (a load or a transposition may have changed it). */
export function renderHeaderSelectors(): void {
  setValue('tonic', String(tonic));
  setValue('k497Key', String(tonic));
  setValue('mode', mode);
  setValue('k497Mode', mode);
  setValue('sevenths', seventh ? '1' : '0');
  renderPlaybackFields();
}

/**
 * The tempo field and its header mirror show the tempo (a field that already reads it keeps its text as
 * typed), and the length selector the default length of new entries, which the accompaniment follows too.
 */
export function renderPlaybackFields(): void {
  const { tempo, beats } = playbackSettings();
  for (const id of ['bpm', 'k497Tempo']) {
    const field = byId<HTMLInputElement>(id);
    if (field && (Number(field.value) || 0) !== tempo) field.value = tempo ? String(tempo) : '';
  }
  setValue('beats', String(beats));
}

function renderViews(): void {
  renderDegrees();
  renderProgression();
  renderDiagrams();
  renderLibrary();
  renderLibraryScaleChords();
  renderNeck();
  renderCoach();
  renderQuickAdd();
}

export function renderAll(): void {
  drawIfShown('studio', renderViews);
  renderHeaderSelectors();
}
