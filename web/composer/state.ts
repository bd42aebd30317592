// The composer's in-memory state: the progression and what its views show. It lives only in memory
// (project files and backups carry it). The key itself is in theory/key-state.ts.
//
// Other features (project files, song builder, lab, first songs) replace the state through the setters
// below, then call `announceComposerChange` once; the composer page redraws itself from it.
import { hookList } from '../core/hooks';
import type { Chord, ChordOrRest } from '../theory/chords';
import { k33Chord, type TimedEntry } from '../theory/timed';

export const MAX_PROG = 24;

/** The progression: at most `MAX_PROG` timed entries, each a plain {root, quality, beats} or {rest, beats}. */
export let prog: TimedEntry[] = [];

/** Index of the entry the transport is playing from the progression, −1 otherwise. */
export let highlighted = -1;

/** The chord last added or played from the library; the neck's chord view shows it. */
export let focusChord: Chord | null = null;

export type NeckView = 'scale' | 'chord';
/** The view of the composer's neck. */
export let showing: NeckView = 'scale';

/** Replaces the whole progression by normalised copies (extra fields dropped, at most `MAX_PROG`). */
export function setProg(entries: readonly (ChordOrRest & { beats?: unknown })[], fallbackBeats: unknown = 4): void {
  prog = entries.slice(0, MAX_PROG).map((entry) => k33Chord(entry, fallbackBeats));
}

export function setHighlighted(index: number): void {
  highlighted = index;
}

/** Keeps only the chord's root and quality: the focus never aliases a list entry. */
export function setFocusChord(chord: Chord | null): void {
  focusChord = chord ? { root: chord.root, quality: chord.quality } : null;
}

export function setShowing(view: NeckView): void {
  showing = view;
}

/**
 * What happened to the preset selector with a change:
 * `refill` after a mode change (options of the new mode, none selected), `reset` after an edit
 * (back to "Ma progression personnalisée"), `keep` when the selector still tells the truth.
 */
export type PresetChange = 'refill' | 'reset' | 'keep';

/** The composer page redraws on it; anything else that shows the progression may listen too. */
export const composerChanged = hookList<[PresetChange]>();

/** Call once after changing the progression or the key from outside the composer page. */
export function announceComposerChange(presets: PresetChange = 'reset'): void {
  composerChanged.run(presets);
}

/** Views that follow the key (the songwriter's preview) refresh on a key, mode or transposition change. */
export const composerKeyChanged = hookList();
