// The one-stroke chord preview on the shared context.
import type { Chord } from '../theory/chords';
import { audio } from './context';
import { prepareGuitarNote } from './guitar';
import { chordStrokeNotes, guitarStroke } from './strokes';

/**
 * One downstroke of the chord's current position; `duration` sets the stroke level (0.4–1.3). The notes
 * are made before "now" is read: on a fresh cache their synthesis would make the stroke late and cut.
 */
export function playChord(chord: Chord, delay = 0, duration = 0.9): void {
  const ctx = audio();
  if (!ctx) return;
  for (const note of chordStrokeNotes(chord, 0, 'D', 1)) prepareGuitarNote(ctx, note.midi);
  guitarStroke(ctx, chord, ctx.currentTime + Math.max(0, delay) + 0.02, 'D', Math.min(1.3, Math.max(0.4, duration)));
}
