import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A context class standing in for the browser's: it records resumes, closes and output switches.
class FakeAudioContext extends EventTarget {
  static made: FakeAudioContext[] = [];
  state: AudioContextState = 'suspended';
  sinks: string[] = [];
  resumes = 0;
  constructor() {
    super();
    FakeAudioContext.made.push(this);
  }
  async resume() {
    this.resumes++;
  }
  async close() {
    this.state = 'closed';
    this.dispatchEvent(new Event('statechange'));
  }
  async setSinkId(id: string) {
    this.sinks.push(id);
  }
}

async function freshModules(stored: string | null) {
  vi.resetModules();
  vi.stubGlobal('localStorage', { getItem: (key: string) => (key === 'vonka.audio.output' ? stored : null) });
  return { context: await import('./context'), players: await import('./players') };
}

describe('audio contexts', () => {
  beforeEach(() => {
    FakeAudioContext.made = [];
    vi.stubGlobal('AudioContext', FakeAudioContext);
  });
  afterEach(() => vi.unstubAllGlobals());

  it('shares one context, resumes it, and the global stop closes it for a fresh one next time', async () => {
    const { context, players } = await freshModules(null);
    const order: string[] = [];
    players.registerPlayerStop(() => order.push(`player while ${context.audioCtx ? 'open' : 'closed'}`));
    const first = context.audio();
    expect(context.audio()).toBe(first);
    expect(FakeAudioContext.made).toHaveLength(1);
    expect(FakeAudioContext.made[0].resumes).toBe(2);
    expect(context.vonkaAudioContexts.has(first!)).toBe(true);

    players.stop();
    expect(order).toEqual(['player while open']);
    expect(context.audioCtx).toBeNull();
    await Promise.resolve();
    expect(first!.state).toBe('closed');
    expect(context.vonkaAudioContexts.has(first!)).toBe(false);
    expect(context.audio()).not.toBe(first);
  });

  it('sends every new context to the stored output', async () => {
    const { context } = await freshModules('usb-1');
    context.vonkaNewAudioContext();
    context.vonkaNewAudioContext();
    expect(FakeAudioContext.made.map((c) => c.sinks)).toEqual([['usb-1'], ['usb-1']]);
  });

  it('refuses without an audio context class', async () => {
    vi.stubGlobal('AudioContext', undefined);
    const status = { id: 'saveStatus', textContent: '' };
    vi.stubGlobal('document', { getElementById: (id: string) => (id === status.id ? status : null) });
    const { context } = await freshModules(null);
    expect(() => context.vonkaNewAudioContext()).toThrow('AudioContext indisponible');
    expect(context.audio()).toBeNull();
    expect(status.textContent).toBe('Audio indisponible dans ce navigateur.');
  });
});
