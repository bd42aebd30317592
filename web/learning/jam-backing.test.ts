import { afterEach, describe, expect, it, vi } from 'vitest';
import { liveContextClass } from '../audio/recording-context';

afterEach(() => vi.unstubAllGlobals());

describe('jam backing', () => {
  it('closes the context it played on when stopped, and the next start opens a fresh one', async () => {
    const { made, Made } = liveContextClass();
    vi.stubGlobal('AudioContext', Made);
    vi.resetModules();
    (await import('../theory/config-fixture')).loadShippedConfig();
    const backing = await import('./jam-backing');
    backing.bindJamBacking({
      prefs: () => ({ pos: 0, bpm: 80, rounds: 1, input: 'touch', guitar: true, bass: true, drums: true, names: true }),
      shown: () => true,
      started: () => undefined,
      progress: () => undefined,
      stopped: () => undefined,
      ended: () => undefined,
      failed: () => undefined,
    });
    expect(backing.k487StartBacking()).toBe('started');
    expect(made).toHaveLength(1);
    expect(backing.k487StopBacking()).toBe(true);
    await Promise.resolve();
    expect(made[0].state).toBe('closed');

    expect(backing.k487StartBacking()).toBe('started');
    expect(made).toHaveLength(2);
    backing.k487StopBacking();
    await Promise.resolve();
    expect(made[1].state).toBe('closed');
  });
});
