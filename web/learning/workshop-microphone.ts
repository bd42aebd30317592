// How a workshop borrows the tuner's one microphone: each start takes a ticket, so a stop or a newer
// start while permission is being asked ends that start; a workshop closes the microphone only when
// it held it, and only one exercise listens at a time.
import { microphone, microphoneReleased, tunerStart, tunerStop } from '../tuner/tuner-state';
import { academyListening } from './academy-view';

export interface MicOwner {
  ticket: number;
  /** Asking for the microphone or listening: the workshop then holds it. */
  active: boolean;
  listening: boolean;
}

const owners = new Set<MicOwner>();

/** A workshop's claim on the microphone; whoever closes the microphone ends its listening too. */
export function micOwner(onReleased: () => void = () => undefined): MicOwner {
  const owner: MicOwner = { ticket: 0, active: false, listening: false };
  owners.add(owner);
  microphoneReleased.add(() => {
    if (!owner.active) return;
    owner.active = false;
    owner.listening = false;
    onReleased();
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
  if (held && (microphone.running || microphone.starting)) tunerStop(false);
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
    if (!microphone.running) await tunerStart();
  } catch {
    if (mine === owner.ticket) releaseMic(owner);
    return 'failed';
  }
  if (mine !== owner.ticket) return 'abandoned';
  if (!stillWanted()) {
    releaseMic(owner);
    return 'abandoned';
  }
  if (!microphone.running) {
    owner.active = false;
    return 'unavailable';
  }
  owner.listening = true;
  return 'listening';
}

/** A pitch reaches a workshop only while it listens and the microphone runs. */
export const hearing = (owner: MicOwner): boolean => owner.listening && microphone.running;
