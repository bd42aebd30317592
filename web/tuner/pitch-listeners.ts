// Who hears the microphone's pitch: named slots called in a fixed order, absent ones skipped.

export interface ListenerRegistry<Name extends string, Args extends unknown[]> {
  /** Fills (or replaces) the slot of a listener; returns a function that empties it. */
  register(name: Name, listener: (...args: Args) => void): () => void;
  /** Calls every registered listener, in the registry's order. */
  publish(...args: Args): void;
}

export function createListenerRegistry<Name extends string, Args extends unknown[]>(
  order: readonly Name[],
): ListenerRegistry<Name, Args> {
  const slots = new Map<Name, (...args: Args) => void>();
  return {
    register(name, listener) {
      if (!order.includes(name)) throw new RangeError(`Unknown listener: ${name}`);
      slots.set(name, listener);
      return () => {
        if (slots.get(name) === listener) slots.delete(name);
      };
    },
    publish(...args) {
      for (const name of order) slots.get(name)?.(...args);
    },
  };
}

/** Each smoothed pitch (Hz) goes to the tuner display first, then to the other listeners. */
export const PITCH_LISTENER_ORDER = [
  'tunerRenderPitch',
  'live45RenderPitch',
  'academyHearPitch',
  'k485HearPitch',
  'k486HearPitch',
  'k487HearPitch',
] as const;

/** Only the tuner display and Guitar Live are told when the pitch has gone. */
export const IDLE_LISTENER_ORDER = ['tunerIdle', 'live45Idle'] as const;

export type PitchListenerName = (typeof PITCH_LISTENER_ORDER)[number];
export type IdleListenerName = (typeof IDLE_LISTENER_ORDER)[number];

export const pitchListeners = createListenerRegistry<PitchListenerName, [hz: number]>(PITCH_LISTENER_ORDER);
export const idleListeners = createListenerRegistry<IdleListenerName, []>(IDLE_LISTENER_ORDER);
