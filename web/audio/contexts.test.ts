import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ContextUse } from './contexts';

// A context class standing in for the browser's: it records resumes, suspensions, closes and output switches.
class FakeAudioContext extends EventTarget {
  static made: FakeAudioContext[] = [];
  state: AudioContextState = 'suspended';
  sinks: string[] = [];
  resumes = 0;
  constructor() {
    super();
    FakeAudioContext.made.push(this);
  }
  private become(state: AudioContextState) {
    this.state = state;
    this.dispatchEvent(new Event('statechange'));
  }
  async resume() {
    this.resumes++;
    this.become('running');
  }
  async suspend() {
    this.become('suspended');
  }
  async close() {
    this.become('closed');
  }
  async setSinkId(id: string) {
    this.sinks.push(id);
  }
}

async function freshModules(stored: string | null) {
  vi.resetModules();
  vi.stubGlobal('localStorage', { getItem: (key: string) => (key === 'vonka.audio.output' ? stored : null) });
  return { contexts: await import('./contexts'), context: await import('./context'), players: await import('./players') };
}

/** Lets the fake contexts' promises settle. */
const settled = () => new Promise((resolve) => setTimeout(resolve));

describe('audio contexts', () => {
  beforeEach(() => {
    FakeAudioContext.made = [];
    vi.stubGlobal('AudioContext', FakeAudioContext);
  });
  afterEach(() => vi.unstubAllGlobals());

  it('shares one context, resumes it, and the global stop closes it for a fresh one next time', async () => {
    const { contexts, context, players } = await freshModules(null);
    const order: string[] = [];
    players.registerPlayerStop(() => order.push(`player while ${context.audioCtx ? 'open' : 'closed'}`));
    const first = context.audio();
    await settled();
    first!.suspend();
    expect(context.audio()).toBe(first);
    expect(FakeAudioContext.made).toHaveLength(1);
    expect(FakeAudioContext.made[0].resumes).toBe(2);
    expect(contexts.vonkaAudioContexts.has(first!)).toBe(true);

    players.stop();
    expect(order).toEqual(['player while open']);
    // At once, though the context turns closed only later: the next player must not reuse it.
    expect(context.audioCtx).toBeNull();
    expect(context.audio()).not.toBe(first);
    await settled();
    expect(first!.state).toBe('closed');
    expect(contexts.vonkaAudioContexts.has(first!)).toBe(false);
  });

  it('sends every new context to the stored output', async () => {
    const { contexts } = await freshModules('usb-1');
    contexts.vonkaNewAudioContext('page');
    contexts.vonkaNewAudioContext('capture');
    expect(FakeAudioContext.made.map((c) => c.sinks)).toEqual([['usb-1'], ['usb-1']]);
  });

  it('refuses without an audio context class', async () => {
    vi.stubGlobal('AudioContext', undefined);
    const { contexts, context } = await freshModules(null);
    const said: string[] = [];
    context.audioMissing.add((text) => said.push(text));
    expect(() => contexts.vonkaNewAudioContext('page')).toThrow('AudioContext indisponible');
    expect(context.audio()).toBeNull();
    expect(said).toEqual(['Audio indisponible dans ce navigateur.']);
  });

  /** One running context of each use, the shared one through `audio()`, the coach's through a slot. */
  async function everyUse() {
    const modules = await freshModules(null);
    const { contexts, context } = modules;
    const made = (use: ContextUse) => {
      const ctx = contexts.vonkaNewAudioContext(use) as unknown as FakeAudioContext;
      void ctx.resume();
      return ctx;
    };
    const coach = contexts.contextSlot({ workspace: 'coach' });
    const all = {
      page: context.audio() as unknown as FakeAudioContext,
      coach: coach.get() as unknown as FakeAudioContext,
      tab: made({ workspace: 'tab' }),
      capture: made('capture'),
      decoder: contexts.vonkaNewAudioContext('decoder') as unknown as FakeAudioContext,
    };
    await settled();
    const states = () => Object.fromEntries(Object.entries(all).map(([use, ctx]) => [use, ctx.state]));
    return { ...modules, coach, all, states };
  }

  it('keeps the decoder asleep and the global stop closes all but the microphone', async () => {
    const { players, coach, all, states } = await everyUse();
    expect(states()).toEqual({ page: 'running', coach: 'running', tab: 'running', capture: 'running', decoder: 'suspended' });
    players.stop();
    expect(coach.current()).toBeNull();
    await settled();
    expect(states()).toEqual({ page: 'closed', coach: 'closed', tab: 'closed', capture: 'running', decoder: 'suspended' });
    expect(coach.get()).not.toBe(all.coach);
  });

  it.each([
    ['going home', 'coach', 'home', false, { page: 'closed', coach: 'closed', tab: 'closed' }],
    ['going home while the transport plays', 'studio', 'home', true, { page: 'running', coach: 'closed', tab: 'closed' }],
    ['staying in the practice center', 'coach', 'coach', false, { page: 'running', coach: 'running', tab: 'closed' }],
    ['opening the Tab Lab', 'coach', 'tab', false, { page: 'closed', coach: 'closed', tab: 'running' }],
  ] as const)('a switch %s closes what the workspace shown does not use', async (_, left, shown, playing, expected) => {
    const { contexts, states } = await everyUse();
    contexts.keepPageContextWhile(() => playing);
    contexts.closeContextsOnSwitch(left, shown);
    await settled();
    expect(states()).toEqual({ ...expected, capture: 'running', decoder: 'suspended' });
  });
});
