import { afterEach, describe, expect, it, vi } from 'vitest';
import { LiveRecordingContext } from '../audio/recording-context';

afterEach(() => vi.unstubAllGlobals());

describe('coach click context', () => {
  it('closes on release, and the next use opens a fresh one', async () => {
    const made: LiveRecordingContext[] = [];
    vi.stubGlobal('AudioContext', class extends LiveRecordingContext {
      constructor() {
        super();
        made.push(this);
      }
    });
    vi.resetModules();
    const voice = await import('./click-voice');
    const first = voice.practiceAudio();
    voice.metroSound(0, true);
    expect(made[0].nodes.length).toBeGreaterThan(0);
    voice.releasePracticeAudio();
    await Promise.resolve();
    expect(made[0].state).toBe('closed');
    voice.metroSound(0, true);
    expect(voice.practiceAudio()).not.toBe(first);
    expect(made).toHaveLength(2);
  });
});
