import { afterEach, describe, expect, it, vi } from 'vitest';
import { liveContextClass } from '../audio/recording-context';

afterEach(() => vi.unstubAllGlobals());

describe('coach click context', () => {
  it('closes on release, and the next use opens a fresh one', async () => {
    const { made, Made } = liveContextClass();
    vi.stubGlobal('AudioContext', Made);
    vi.resetModules();
    const voice = await import('./click-voice');
    const first = voice.practiceAudio();
    voice.metroSound(0, true);
    expect(made[0].nodes.length).toBeGreaterThan(0);
    voice.releasePracticeAudio();
    await Promise.resolve();
    expect(made[0].state).toBe('closed');
    expect(voice.practiceAudio()).not.toBe(first);
    expect(made).toHaveLength(2);
  });
});
