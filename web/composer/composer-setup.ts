// The composer's part of the boot: its selectors filled (step 2), every view drawn (step 3), its
// controls wired (step 4), the transpose buttons (with the other grouped setups) and the header's
// quick settings and quick add after init.
import './studio.css';
import { audioMissing } from '../audio/context';
import { stop } from '../audio/players';
import { playbackChanged, setPlaybackSettings } from '../audio/playback-settings';
import { composerPlayback } from '../audio/rhythm-panel';
import { transportHooks } from '../audio/transport';
import type { Mode } from '../core/config';
import { byId } from '../core/dom';
import { drawIfShown, isShown } from '../core/shown-draws';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { registerChordCount, registerEnter } from '../core/workspace-hooks';
import { registerNeck } from '../views/neck-sources';
import { fillNoteOptions } from '../views/note-options';
import { positionRedraw } from '../theory/positions';
import { referenceLinks } from '../theory/reference-links';
import {
  addChord, changeMode, changeSevenths, changeTonic, choosePreset, clear, k34AddRest, playProgression, playScale,
  transpose22, undo,
} from './actions';
import { renderDiagrams } from './diagrams-view';
import { libraryChord, renderLibrary, wireLibraryPanel } from './library-panel';
import { libraryRedraw } from './library-selectors';
import { composerLinks } from './links';
import { renderProgressionList } from './progression-view';
import { wireQuickAdd } from './quick-add';
import { registerSoundSources } from './sound-sources';
import {
  renderAll, renderHeaderSelectors, renderNeck, renderPlaybackFields, renderPresets, resetPreset, setStatus,
} from './render';
import {
  composerChanged, focusChord, highlighted, prog, setFocusChord, setHighlighted, setShowing, showing,
} from './state';

/** Step 2: the key selectors (the library fills its own two); the header's scale copies the panel's. */
export function fillComposerSelectors(): void {
  for (const id of ['tonic', 'k497Key']) {
    fillNoteOptions(id);
    const select = byId<HTMLSelectElement>(id);
    if (select) select.value = '0';
  }
  const modes = byId<HTMLSelectElement>('mode');
  byId('k497Mode')?.replaceChildren(...[...(modes?.options ?? [])].map((option) => option.cloneNode(true)));
}

/** Step 3: the presets and the key's selectors at once (they hold state); the views on the studio's first showing. */
export function renderComposer(): void {
  renderPresets();
  renderAll();
}

function on(id: string, type: string, run: (target: HTMLInputElement) => void): void {
  const node = byId<HTMLInputElement>(id);
  node?.addEventListener(type, () => run(node));
}

function showNeck(view: 'scale' | 'chord'): void {
  if (view === 'chord' && !focusChord) setFocusChord(libraryChord());
  setShowing(view);
  renderNeck();
}

const redrawPositions = () => drawIfShown('studio', () => {
  renderDiagrams();
  renderLibrary();
});

/** Step 4: the composer's controls and what the composer follows (transport, notation, capo). */
export function wireComposer(): void {
  registerSoundSources();
  on('tonic', 'change', (select) => changeTonic(select.value));
  on('mode', 'change', (select) => changeMode(select.value as Mode));
  on('sevenths', 'change', (select) => changeSevenths(select.value));
  on('playScale', 'click', playScale);
  on('preset', 'change', (select) => choosePreset(select.value));
  on('k34AddRest', 'click', k34AddRest);
  on('play', 'click', playProgression);
  on('bpm', 'input', (field) => setPlaybackSettings({ tempo: field.value }));
  on('beats', 'change', (field) => setPlaybackSettings({ beats: field.value }));
  on('stopAudio', 'click', () => stop());
  on('undo', 'click', undo);
  on('clear', 'click', clear);
  on('showScale', 'click', () => showNeck('scale'));
  on('showChord', 'click', () => showNeck('chord'));
  on('clearFocus', 'click', () => showNeck('scale'));
  on('k23FromStudioScale', 'click', () => composerLinks.toScaleRun?.());
  on('k23FromStudioRhythm', 'click', () => composerLinks.toRhythmTest?.());
  wireLibraryPanel();
  libraryRedraw.add(renderLibrary);

  registerNeck('fretboard', {
    info: 'fretInfo',
    chord: () => (showing === 'chord' ? focusChord : null),
    shown: () => isShown('studio'),
  });
  registerChordCount(() => prog.length);
  registerEnter('studio', renderAll);
  referenceLinks.addToComposer = addChord;
  composerPlayback.play = playProgression;
  composerPlayback.progression = () => prog;
  audioMissing.add(setStatus);

  composerChanged.add((presets) => {
    if (presets === 'refill') renderPresets();
    renderAll();
    if (presets === 'reset') resetPreset();
  });
  notationRedraw.add(renderAll);
  capoRedraw.add(redrawPositions);
  positionRedraw.add(redrawPositions);

  transportHooks.marked.add((mark) => {
    if (mark.transport.source !== 'progression' || mark.index === highlighted) return;
    setHighlighted(mark.index);
    drawIfShown('studio', renderProgressionList);
  });
  transportHooks.stopped.add(() => {
    if (highlighted < 0) return;
    setHighlighted(-1);
    drawIfShown('studio', renderProgressionList);
  });
}

/** Runs with the other grouped setups of its boot step. */
export function wireTransposeButtons(): void {
  on('transposeDown', 'click', () => transpose22(-1));
  on('transposeUp', 'click', () => transpose22(1));
}

/** After init: the header's quick settings and the quick-add panel. */
export function k497ComposerSetup(): void {
  wireQuickAdd({ tonic: changeTonic, mode: (value) => changeMode(value as Mode) });
  // The rhythm panel's tempo slider, the header's field, a load or a song sent here change the tempo and length.
  playbackChanged.add(renderPlaybackFields);
  // The chips are drawn with the other studio views.
  renderHeaderSelectors();
}
