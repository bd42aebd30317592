// The shared playback context of the composer, the transport and most players.
import { statusLine } from '../core/dom';
import { audioContextClass, contextSlot } from './contexts';

/** The shared context while it is live; null before its first use and once closed. */
export let audioCtx: AudioContext | null = null;

const shared = contextSlot('page', (ctx) => {
  audioCtx = ctx;
});

export function audio(): AudioContext | null {
  if (!audioCtx && !audioContextClass()) {
    statusLine('saveStatus')('Audio indisponible dans ce navigateur.');
    return null;
  }
  return shared.get();
}

/** Closes the shared context; the next `audio()` makes a fresh one with a fresh bus (the voice cache is kept per sample rate). */
export function closeSharedContext(): void {
  shared.close();
}
