// The owner of every live audio context of the page. It makes them (each follows the chosen output
// device), knows which are live and what each one is for, and closes them when nothing may play on
// them any more: at the global stop, and when a workspace switch leaves them behind.
import { readRaw } from '../core/storage';
import { switchedAway } from '../core/workspace-hooks';

export const OUTPUT_KEY = 'vonka.audio.output';

type ContextClass = typeof AudioContext;
type SinkContext = AudioContext & { setSinkId?: (id: string) => Promise<void> };

/**
 * What a context is for, which decides when it closes:
 * - `page`: the shared playback context; it survives a workspace switch only while a keeper plays on it;
 * - `capture`: the microphone's; its session alone closes it (a stop makes the session's start token stale);
 * - `decoder`: decodes files and never sounds, so it is kept suspended;
 * - a workspace: a player of that workspace; it closes when another workspace is shown.
 */
export type ContextUse = 'page' | 'capture' | 'decoder' | { workspace: string };

/** Id of the chosen output device; empty = the system's default output. */
export let vonkaOutputDeviceId = readRaw(OUTPUT_KEY) ?? '';

export function setOutputDeviceId(id: string): void {
  vonkaOutputDeviceId = id;
}

/** Every live context made by the factory; a context leaves once closed. */
export const vonkaAudioContexts = new Set<AudioContext>();

interface Owned {
  use: ContextUse;
  /** The slot that hands it out, which must forget it when it closes. */
  slot?: ContextSlot;
}

/** What closing needs of a context (players' tests hand fakes). */
export interface ClosableContext {
  readonly state: string;
  close(): Promise<void>;
}

const owned = new WeakMap<ClosableContext, Owned>();
/** Asked to close: its state turns `closed` only later, but nothing may use it from now on. */
const closing = new WeakSet<ClosableContext>();
const pageKeepers: (() => boolean)[] = [];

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

export function vonkaNewAudioContext(use: ContextUse): AudioContext {
  const Ctor = audioContextClass();
  if (!Ctor) throw new Error('AudioContext indisponible');
  const ctx = new Ctor();
  vonkaAudioContexts.add(ctx);
  owned.set(ctx, { use });
  ctx.addEventListener('statechange', () => {
    if (ctx.state === 'closed') vonkaAudioContexts.delete(ctx);
  });
  // A stored device that has gone away leaves the context on the default output, without a message.
  if (vonkaOutputDeviceId && offersSink(ctx)) void ctx.setSinkId(vonkaOutputDeviceId).catch(() => undefined);
  // Decoding needs no running clock: the device may sleep.
  if (use === 'decoder') void ctx.suspend().catch(() => undefined);
  return ctx;
}

const usable = <C extends ClosableContext>(ctx: C | null): ctx is C => !!ctx && ctx.state !== 'closed' && !closing.has(ctx);

/** Closes a context, which silences everything scheduled on it; a refusal is ignored. */
export function closeContext(ctx: ClosableContext | null | undefined): void {
  if (!usable(ctx ?? null)) return;
  closing.add(ctx!);
  owned.get(ctx!)?.slot?.forget(ctx!);
  void ctx!.close().catch(() => undefined);
}

/** One context kept for repeated use: made on first use and again once closed, resumed when suspended. */
export interface ContextSlot {
  /** The context, made when needed; throws "AudioContext indisponible" without Web Audio. */
  get(): AudioContext;
  /** The context when one is live, without making one. */
  current(): AudioContext | null;
  close(): void;
  forget(ctx: ClosableContext): void;
}

/** `changed` hears every switch of the slot's context (a fresh one, or none once closed). */
export function contextSlot(use: ContextUse, changed: (ctx: AudioContext | null) => void = () => undefined): ContextSlot {
  let ctx: AudioContext | null = null;
  const slot: ContextSlot = {
    get() {
      if (!usable(ctx)) {
        ctx = vonkaNewAudioContext(use);
        owned.set(ctx, { use, slot });
        changed(ctx);
      }
      if (ctx.state === 'suspended' && use !== 'decoder') void ctx.resume().catch(() => undefined);
      return ctx;
    },
    current: () => (usable(ctx) ? ctx : null),
    close: () => closeContext(ctx),
    forget(closed) {
      if (closed !== ctx) return;
      ctx = null;
      changed(null);
    },
  };
  return slot;
}

/** A player that outlives a workspace switch on the page context (the transport) keeps it open while it plays. */
export function keepPageContextWhile(playing: () => boolean): void {
  pageKeepers.push(playing);
}

function live(): [AudioContext, ContextUse][] {
  return [...vonkaAudioContexts].filter(usable).map((ctx) => [ctx, owned.get(ctx)?.use ?? 'page']);
}

/** The end of the global stop: every context but the microphone's closes; the decoder only sleeps. */
export function closePlaybackContexts(): void {
  for (const [ctx, use] of live()) {
    if (use === 'decoder') void ctx.suspend().catch(() => undefined);
    else if (use !== 'capture') closeContext(ctx);
  }
}

/**
 * After a workspace switch from `left` to `shown` (the features have stopped what they leave): the
 * contexts of other workspaces close, and the page context too when the switch left a workspace and
 * no keeper plays on it.
 */
export function closeContextsOnSwitch(left: string | null, shown: string): void {
  const pageFree = left !== shown && !pageKeepers.some((playing) => playing());
  for (const [ctx, use] of live()) {
    if (typeof use === 'object' ? use.workspace !== shown : use === 'page' && pageFree) closeContext(ctx);
  }
}

switchedAway.add(closeContextsOnSwitch);
