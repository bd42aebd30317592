// The shared playback context of the composer, the transport and most players.
import { hookList } from '../core/hooks';
import { audioContextClass, contextSlot } from './contexts';

/** Told, as a status sentence, when the browser has no audio engine at all; the composer shows it. */
export const audioMissing = hookList<[string]>();

/** The shared context while it is live; null before its first use and once closed. */
export let audioCtx: AudioContext | null = null;

const shared = contextSlot('page', (ctx) => {
  audioCtx = ctx;
});

export function audio(): AudioContext | null {
  if (!audioCtx && !audioContextClass()) {
    audioMissing.run('Audio indisponible dans ce navigateur.');
    return null;
  }
  return shared.get();
}

/** Closes the shared context; the next `audio()` makes a fresh one with a fresh bus (the voice cache is kept per sample rate). */
export function closeSharedContext(): void {
  shared.close();
}
