// How a workshop borrows the tuner's one microphone: each start takes a ticket, so a stop or a newer
// start while permission is being asked ends that start; a workshop closes the microphone only when
// it held it, and only one exercise listens at a time.
import { byId } from '../core/dom';
import { microphoneStatus, onMicrophoneReleased, tunerStart, tunerStop } from '../tuner/public';
import { academyListening } from './academy-view';
import type { Tone } from '../core/tone-line';

export interface MicOwner {
  ticket: number;
  /** Asking for the microphone or listening: the workshop then holds it. */
  active: boolean;
  listening: boolean;
  startId: string;
  stopId: string;
}

const owners = new Set<MicOwner>();

/** Start enabled while idle, stop while the workshop holds the microphone. */
export function micButtons(owner: MicOwner): void {
  const start = byId<HTMLButtonElement>(owner.startId);
  const stop = byId<HTMLButtonElement>(owner.stopId);
  if (start) start.disabled = owner.active;
  if (stop) stop.disabled = !owner.active;
}

/** A workshop's claim on the microphone; whoever closes the microphone ends its listening too. */
export function micOwner(startId: string, stopId: string): MicOwner {
  const owner: MicOwner = { ticket: 0, active: false, listening: false, startId, stopId };
  owners.add(owner);
  onMicrophoneReleased(() => {
    if (!owner.active) return;
    owner.active = false;
    owner.listening = false;
    micButtons(owner);
  });
  return owner;
}

/** True while the Academy or another workshop listens. */
export function othersListening(owner: MicOwner): boolean {
  return academyListening() || [...owners].some((other) => other !== owner && other.active);
}

/** Ends the owner's listening and any start in progress; true when it held the microphone. */
export function releaseMic(owner: MicOwner): boolean {
  owner.ticket++;
  const held = owner.active;
  owner.active = false;
  owner.listening = false;
  if (held && (microphoneStatus.running || microphoneStatus.starting)) tunerStop(false);
  micButtons(owner);
  return held;
}

export type ClaimResult = 'listening' | 'unavailable' | 'abandoned' | 'failed';

/**
 * Starts the shared microphone if needed and waits. Gives up (closing what it opened) when the ticket
 * changed meanwhile or `stillWanted` no longer holds (input changed, workshop hidden).
 */
export async function claimMic(owner: MicOwner, stillWanted: () => boolean): Promise<ClaimResult> {
  const mine = ++owner.ticket;
  owner.active = true;
  try {
    if (!microphoneStatus.running) await tunerStart();
  } catch {
    if (mine === owner.ticket) releaseMic(owner);
    return 'failed';
  }
  if (mine !== owner.ticket) return 'abandoned';
  if (!stillWanted()) {
    releaseMic(owner);
    return 'abandoned';
  }
  if (!microphoneStatus.running) {
    owner.active = false;
    return 'unavailable';
  }
  owner.listening = true;
  return 'listening';
}

/** Each workshop's own sentences for the steps of a start; `warn` colours the refusals and failures. */
export interface MicTexts {
  busy: string;
  asking: string;
  failed: string;
  unavailable: string;
  active: string;
  warn: Tone;
}

/** Refuses while another exercise listens, else claims the microphone and tells each step; true once listening. */
export async function listenWith(
  owner: MicOwner,
  stillWanted: () => boolean,
  texts: MicTexts,
  say: (text: string, tone?: Tone) => void,
): Promise<boolean> {
  if (othersListening(owner)) {
    say(texts.busy, texts.warn);
    return false;
  }
  const claim = claimMic(owner, stillWanted);
  micButtons(owner);
  say(texts.asking);
  const result = await claim;
  micButtons(owner);
  if (result === 'failed') say(texts.failed, texts.warn);
  else if (result === 'unavailable') say(texts.unavailable, texts.warn);
  if (result !== 'listening') return false;
  say(texts.active);
  return true;
}

/** A pitch reaches a workshop only while it listens and the microphone runs. */
export const hearing = (owner: MicOwner): boolean => owner.listening && microphoneStatus.running;
