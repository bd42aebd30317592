import { describe, expect, it } from 'vitest';
import { PITCH_LISTENER_ORDER, createListenerRegistry, type PitchListenerName } from './pitch-listeners';

describe('createListenerRegistry', () => {
  it('calls the registered listeners in the fixed order, whatever the order of registration', () => {
    const registry = createListenerRegistry<PitchListenerName, [number]>(PITCH_LISTENER_ORDER);
    const calls: string[] = [];
    for (const name of ['k487HearPitch', 'academyHearPitch', 'tunerRenderPitch'] as const) {
      registry.register(name, (hz) => calls.push(`${name}:${hz}`));
    }
    registry.publish(110);
    expect(calls).toEqual(['tunerRenderPitch:110', 'academyHearPitch:110', 'k487HearPitch:110']);
  });

  it('replaces a slot on a second registration, and empties it only for its own listener', () => {
    const registry = createListenerRegistry<'a' | 'b', []>(['a', 'b']);
    const calls: string[] = [];
    const dropFirst = registry.register('a', () => calls.push('first'));
    registry.register('a', () => calls.push('second'));
    dropFirst();
    registry.publish();
    const dropB = registry.register('b', () => calls.push('b'));
    dropB();
    registry.publish();
    expect(calls).toEqual(['second', 'second']);
  });

  it('refuses a name outside its order', () => {
    const registry = createListenerRegistry<string, []>(['a']);
    expect(() => registry.register('z', () => {})).toThrow(RangeError);
  });
});
