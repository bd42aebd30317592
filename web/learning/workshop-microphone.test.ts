import { beforeEach, describe, expect, it, vi } from 'vitest';

// The shared microphone, with a permission answer the test gives when it wants.
const mic = vi.hoisted(() => {
  const released: (() => void)[] = [];
  const state = { running: false, starting: false, answer: null as null | ((ok: boolean) => void), stops: 0, academy: false };
  return { state, released };
});

vi.mock('../tuner/tuner-state', () => ({
  microphone: {
    get running() { return mic.state.running; },
    get starting() { return mic.state.starting; },
  },
  microphoneReleased: { add: (fn: () => void) => mic.released.push(fn) },
  tunerStart: () => new Promise<void>((resolve) => {
    mic.state.starting = true;
    mic.state.answer = (ok) => {
      mic.state.starting = false;
      mic.state.running = ok;
      resolve();
    };
  }),
  tunerStop: () => {
    mic.state.stops++;
    mic.state.running = false;
    mic.state.starting = false;
    for (const fn of mic.released) fn();
  },
}));
vi.mock('./academy-view', () => ({ academyListening: () => mic.state.academy }));
vi.mock('../core/dom', () => ({ byId: () => null }));

const { claimMic, hearing, micOwner, othersListening, releaseMic } = await import('./workshop-microphone');

beforeEach(() => {
  Object.assign(mic.state, { running: false, starting: false, answer: null, stops: 0, academy: false });
});

describe('claiming the shared microphone', () => {
  it('listens once permission is granted and releases only what it held', async () => {
    const owner = micOwner('a', 'b');
    const claim = claimMic(owner, () => true);
    expect(owner.active).toBe(true);
    mic.state.answer!(true);
    expect(await claim).toBe('listening');
    expect(hearing(owner)).toBe(true);
    expect(releaseMic(owner)).toBe(true);
    expect(mic.state.stops).toBe(1);
    expect(releaseMic(owner)).toBe(false);
    expect(mic.state.stops).toBe(1);
  });

  it('a stop while permission is asked ends that start: no listening, no stream left', async () => {
    const owner = micOwner('a', 'b');
    const claim = claimMic(owner, () => true);
    releaseMic(owner);
    expect(mic.state.stops).toBe(1);
    mic.state.answer!(true);
    expect(await claim).toBe('abandoned');
    expect(owner.listening).toBe(false);
  });

  it('gives up and closes the microphone when the workshop is no longer wanted', async () => {
    const owner = micOwner('a', 'b');
    let wanted = true;
    const claim = claimMic(owner, () => wanted);
    wanted = false;
    mic.state.answer!(true);
    expect(await claim).toBe('abandoned');
    expect(mic.state.running).toBe(false);
    expect(owner.active).toBe(false);
  });

  it('reports a refused permission as unavailable', async () => {
    const owner = micOwner('a', 'b');
    const claim = claimMic(owner, () => true);
    mic.state.answer!(false);
    expect(await claim).toBe('unavailable');
    expect(owner.active).toBe(false);
  });

  it('sees another workshop or the Academy listening, and frees a workshop whose microphone was closed elsewhere', async () => {
    const first = micOwner('a', 'b');
    const second = micOwner('c', 'd');
    expect(othersListening(second)).toBe(false);
    const claim = claimMic(first, () => true);
    mic.state.answer!(true);
    await claim;
    expect(othersListening(second)).toBe(true);
    expect(othersListening(first)).toBe(false);
    mic.state.academy = true;
    expect(othersListening(first)).toBe(true);
    // The tuner closes the microphone: every workshop stops listening.
    mic.state.running = false;
    for (const fn of mic.released) fn();
    expect(first.active).toBe(false);
    expect(hearing(first)).toBe(false);
  });
});
