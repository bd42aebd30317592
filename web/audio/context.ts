// Every live audio context of the page is made here, so the chosen output device reaches all of them.
import { statusLine } from '../core/dom';
import { readRaw } from '../core/storage';

export const OUTPUT_KEY = 'vonka.audio.output';

type ContextClass = typeof AudioContext;
type SinkContext = AudioContext & { setSinkId?: (id: string) => Promise<void> };

/** Id of the chosen output device; empty = the system's default output. */
export let vonkaOutputDeviceId = readRaw(OUTPUT_KEY) ?? '';

export function setOutputDeviceId(id: string): void {
  vonkaOutputDeviceId = id;
}

/** Every live context made by the factory; a context leaves once closed. */
export const vonkaAudioContexts = new Set<AudioContext>();

export function audioContextClass(): ContextClass | null {
  const scope = globalThis as { AudioContext?: ContextClass; webkitAudioContext?: ContextClass };
  return scope.AudioContext ?? scope.webkitAudioContext ?? null;
}

export function offersSink(ctx: AudioContext): ctx is SinkContext & { setSinkId: (id: string) => Promise<void> } {
  return typeof (ctx as SinkContext).setSinkId === 'function';
}

/** Where the browser can send a context to a chosen device. */
export function sinkSupported(): boolean {
  const Ctor = audioContextClass();
  return !!Ctor && typeof (Ctor.prototype as SinkContext).setSinkId === 'function';
}

export function vonkaNewAudioContext(): AudioContext {
  const Ctor = audioContextClass();
  if (!Ctor) throw new Error('AudioContext indisponible');
  const ctx = new Ctor();
  vonkaAudioContexts.add(ctx);
  ctx.addEventListener('statechange', () => {
    if (ctx.state === 'closed') vonkaAudioContexts.delete(ctx);
  });
  // A stored device that has gone away leaves the context on the default output, without a message.
  if (vonkaOutputDeviceId && offersSink(ctx)) void ctx.setSinkId(vonkaOutputDeviceId).catch(() => undefined);
  return ctx;
}

/** The shared playback context of the composer, the transport and most players. */
export let audioCtx: AudioContext | null = null;

export function audio(): AudioContext | null {
  if (!audioCtx) {
    if (!audioContextClass()) {
      statusLine('saveStatus')('Audio indisponible dans ce navigateur.');
      return null;
    }
    audioCtx = vonkaNewAudioContext();
  }
  if (audioCtx.state === 'suspended') void audioCtx.resume().catch(() => undefined);
  return audioCtx;
}

/** Closes the shared context; the next `audio()` makes a fresh one with a fresh bus (the voice cache is kept per sample rate). */
export function closeSharedContext(): void {
  const ctx = audioCtx;
  audioCtx = null;
  if (ctx && ctx.state !== 'closed') void ctx.close().catch(() => undefined);
}
