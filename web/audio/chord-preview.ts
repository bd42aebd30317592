// The one-stroke chord preview on the shared context.
import type { Chord } from '../theory/chords';
import { audio } from './context';
import { guitarStroke } from './strokes';

/** One downstroke of the chord's current position; `duration` sets the stroke level (0.4–1.3). */
export function playChord(chord: Chord, delay = 0, duration = 0.9): void {
  const ctx = audio();
  if (!ctx) return;
  guitarStroke(ctx, chord, ctx.currentTime + Math.max(0, delay) + 0.02, 'D', Math.min(1.3, Math.max(0.4, duration)));
}
