// What the composer's buttons do to the progression and the key. Edits that reorder or shorten the
// list stop playback first; adding does not (a running pass keeps the list it started with).
import { setPlaybackSettings } from '../audio/playback-settings';
import { stop } from '../audio/players';
import { rhythmSettings } from '../audio/rhythm-settings';
import { rhythmStyle } from '../audio/rhythm-styles';
import { playArrangement } from '../audio/transport';
import { playNote } from '../audio/voices';
import type { Mode } from '../core/config';
import type { Chord, ChordOrRest } from '../theory/chords';
import { setMode, setSeventh, setTonic, tonic } from '../theory/key-state';
import { names } from '../theory/names';
import { scale } from '../theory/scales';
import { k33DurLabel } from '../theory/timed';
import { defaultBeats } from './controls';
import {
  appendEntry, entryName, FULL_FOR_CHORDS, FULL_FOR_RESTS, moveEntry, presetEntries, removeEntry, setEntryBeats,
  transposeBy,
} from './progression';
import { renderAll, renderPresets, resetPreset, setStatus } from './render';
import { announceComposerChange, composerKeyChanged, MAX_PROG, prog, setFocusChord, setProg, setShowing } from './state';

/** Appends the chord with the default length; false when the list is full. */
export function addChord(chord: Chord): boolean {
  if (!appendEntry(chord, defaultBeats())) {
    setStatus(FULL_FOR_CHORDS);
    return false;
  }
  setFocusChord(chord);
  renderAll();
  resetPreset();
  return true;
}

export function k34AddRest(): void {
  if (prog.length >= MAX_PROG) {
    setStatus(FULL_FOR_RESTS);
    return;
  }
  stop();
  appendEntry({ rest: true }, defaultBeats());
  resetPreset();
  renderAll();
  setStatus('𝄽 Silence ajouté : règle sa durée puis déplace-le entre les accords avec les flèches.');
}

/** Edits of the list's order or content: stop, change, back to a custom progression, redraw. */
function editList(change: () => void): void {
  stop();
  change();
  resetPreset();
  renderAll();
}

export const moveLeft = (index: number) => editList(() => moveEntry(index, -1));
export const moveRight = (index: number) => editList(() => moveEntry(index, 1));
export const removeAt = (index: number) => editList(() => removeEntry(index));
export const undo = () => editList(() => setProg(prog.slice(0, -1)));
export const clear = () => editList(() => setProg([]));

export function changeLength(index: number, beats: number): void {
  stop();
  setEntryBeats(index, beats);
  renderAll();
  setStatus(`✓ ${entryName(prog[index])} : ${k33DurLabel(beats)} (lecture et WAV synchronisés).`);
}

/** A preset replaces the whole progression; the selector keeps showing it until an edit. */
export function choosePreset(value: string): void {
  const index = Number(value);
  if (!Number.isInteger(index) || index < 0) return;
  stop();
  setProg(presetEntries(index, defaultBeats()));
  renderAll();
}

export function transpose22(delta: number): void {
  if (!prog.length) {
    setStatus('Ajoute des accords à la progression avant de la transposer.');
    return;
  }
  if (delta !== 1 && delta !== -1) return;
  stop();
  transposeBy(delta);
  setFocusChord(null);
  setShowing('scale');
  renderPresets();
  renderAll();
  resetPreset();
  composerKeyChanged.run();
  setStatus(
    `✓ Progression transposée de ${delta > 0 ? '+1' : '−1'} demi-ton. Nouvelle tonalité : ${names(tonic)}.` +
      ' Les sections déjà enregistrées ne sont pas modifiées.',
  );
}

export function playProgression(): void {
  if (!prog.length) {
    setStatus('Ajoute au moins un accord ou un silence.');
    return;
  }
  if (playArrangement(prog.map((entry) => ({ chord: entry, beats: entry.beats })), 'progression')) {
    setStatus(`Accompagnement en cours : ${rhythmStyle(rhythmSettings().style).name}.`);
  }
}

/** Key changes redraw; none of them touches the chords already in the progression. */
export function changeTonic(value: string): void {
  setTonic(Number(value));
  renderAll();
  composerKeyChanged.run();
}

export function changeMode(value: Mode): void {
  setMode(value);
  renderPresets();
  renderAll();
  composerKeyChanged.run();
}

/** What another feature hands the composer: a key, a mode and a progression, with sevenths and tempo when it sets them. */
export interface ComposerLoad {
  tonic: number;
  mode: Mode;
  entries: readonly (ChordOrRest & { beats?: unknown })[];
  /** The length of an entry that carries none. */
  fallbackBeats?: unknown;
  sevenths?: boolean;
  tempo?: number;
}

/** Replaces the composer's key, mode and progression in one step; its selectors follow from the state. */
export function loadProgression(load: ComposerLoad): void {
  setTonic(load.tonic);
  setMode(load.mode);
  if (load.sevenths !== undefined) setSeventh(load.sevenths);
  setProg(load.entries, load.fallbackBeats);
  if (load.tempo !== undefined) setPlaybackSettings({ tempo: load.tempo });
  renderPresets();
  renderAll();
  composerKeyChanged.run();
  announceComposerChange('reset');
}

export function changeSevenths(value: string): void {
  setSeventh(value === '1');
  renderAll();
}

/** The seven notes rising from the tonic: notes below it sound an octave up. */
export function playScale(): void {
  scale().forEach((pc, i) => playNote(pc, pc >= tonic ? 4 : 5, 0.34, i * 0.38));
}
