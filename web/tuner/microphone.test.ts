import { describe, expect, it } from 'vitest';
import { createMicrophone, HOST_TIMEOUT_MS, MIC_TEXTS, type HostMicrophone, type MicrophoneDeps } from './microphone';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, ko) => {
    resolve = ok;
    reject = ko;
  });
  return { promise, resolve, reject };
}

const flush = () => new Promise<void>((done) => setTimeout(done, 0));

class FakeTrack {
  stopped = false;
  stop() {
    this.stopped = true;
  }
}

function fakeStream() {
  const track = new FakeTrack();
  return { track, stream: { getTracks: () => [track] } as unknown as MediaStream };
}

class FakeContext {
  state = 'running';
  sampleRate = 44100;
  resumed = deferred<void>();
  autoResume = true;
  nodes: { connected: boolean }[] = [];
  /** Each read returns the sample index, so a frame shows which part of the buffer it holds. */
  createAnalyser() {
    const node = { fftSize: 0, smoothingTimeConstant: 1, connected: true, disconnect() { this.connected = false; },
      getFloatTimeDomainData(out: Float32Array) { out.forEach((_, i) => (out[i] = i)); } };
    this.nodes.push(node);
    return node;
  }
  createMediaStreamSource() {
    const node = { connected: false, connect() { this.connected = true; }, disconnect() { this.connected = false; } };
    this.nodes.push(node);
    return node;
  }
  resume() {
    if (this.autoResume) this.resumed.resolve();
    return this.resumed.promise;
  }
  close() {
    this.state = 'closed';
    return Promise.resolve();
  }
}

function setup(options: { host?: HostMicrophone; noCapture?: boolean } = {}) {
  const requests: ReturnType<typeof deferred<MediaStream>>[] = [];
  const contexts: FakeContext[] = [];
  const frames = new Map<number, () => void>();
  let frameIds = 0;
  const asked: MediaStreamConstraints[] = [];
  const timers: (() => void)[] = [];
  const log: string[] = [];
  const pitch: number[][] = [];
  const chords: number[] = [];
  let now = 0;
  const deps: MicrophoneDeps = {
    getUserMedia: options.noCapture ? null : (constraints) => {
      asked.push(constraints);
      const request = deferred<MediaStream>();
      requests.push(request);
      return request.promise;
    },
    newAudioContext: () => {
      const ctx = new FakeContext();
      contexts.push(ctx);
      return ctx as unknown as AudioContext;
    },
    host: () => options.host ?? null,
    requestFrame: (run) => {
      frames.set(++frameIds, run);
      return frameIds;
    },
    cancelFrame: (handle) => frames.delete(handle),
    now: () => now,
    setTimer: (run) => timers.push(run) as unknown as ReturnType<typeof setTimeout>,
    clearTimer: (timer) => {
      timers[(timer as unknown as number) - 1] = () => undefined;
    },
    pitchFrame: (samples) => pitch.push([samples.length, samples[0]]),
    chordFrame: (samples) => chords.push(samples.length),
    view: {
      status: (message, error) => log.push(`${error ? 'error' : 'status'}: ${message}`),
      refresh: () => undefined,
      liveStatus: () => undefined,
      reset: () => undefined,
      idle: () => undefined,
      released: () => undefined,
    },
  };
  const mic = createMicrophone(deps);
  return {
    mic, requests, contexts, log, pitch, chords, timers, asked,
    /** Runs the frames waiting at time `at`. */
    tick(at: number) {
      now = at;
      const due = [...frames.values()];
      frames.clear();
      for (const run of due) run();
    },
    lastStatus: () => log.at(-1),
  };
}

describe('microphone start and stop', () => {
  it('asks for mono audio with the browser treatments off, then runs', async () => {
    const t = setup();
    const start = t.mic.start();
    t.requests[0].resolve(fakeStream().stream);
    await start;
    expect(t.mic.running).toBe(true);
    expect(t.mic.starting).toBe(false);
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.active}`);
    expect(t.asked).toEqual([
      { audio: { channelCount: 1, echoCancellation: false, noiseSuppression: false, autoGainControl: false }, video: false },
    ]);
  });

  it('leaves nothing open when stopped while permission is asked', async () => {
    const t = setup();
    const start = t.mic.start();
    expect(t.mic.starting).toBe(true);
    t.mic.stop();
    expect(t.mic.starting).toBe(false);
    const { track, stream } = fakeStream();
    t.requests[0].resolve(stream);
    await start;
    expect(track.stopped).toBe(true);
    expect(t.contexts).toHaveLength(0);
    expect(t.mic.running).toBe(false);
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.stopped}`);
  });

  it('closes what it opened when stopped while the context resumes', async () => {
    const t = setup();
    const start = t.mic.start();
    const { track, stream } = fakeStream();
    t.requests[0].resolve(stream);
    await flush();
    t.contexts[0].autoResume = false;
    // The context exists and waits for its resume.
    t.mic.stop();
    t.contexts[0].resumed.resolve();
    await start;
    expect(track.stopped).toBe(true);
    expect(t.contexts[0].state).toBe('closed');
    expect(t.contexts[0].nodes.every((n) => !n.connected)).toBe(true);
    expect(t.mic.running).toBe(false);
  });

  it('lets a newer start run while the abandoned one still waits for its answer', async () => {
    const t = setup();
    const first = t.mic.start();
    t.mic.stop();
    const second = t.mic.start();
    const late = fakeStream();
    const fresh = fakeStream();
    t.requests[1].resolve(fresh.stream);
    await second;
    t.requests[0].resolve(late.stream);
    await first;
    expect(late.track.stopped).toBe(true);
    expect(fresh.track.stopped).toBe(false);
    expect(t.mic.running).toBe(true);
    expect(t.contexts).toHaveLength(1);
  });

  it('ignores a second start while one is in progress', () => {
    const t = setup();
    void t.mic.start();
    void t.mic.start();
    expect(t.requests).toHaveLength(1);
  });

  it.each([
    ['a refused permission', Object.assign(new Error('denied'), { name: 'NotAllowedError' }), MIC_TEXTS.refused],
    ['the old refusal name', Object.assign(new Error('denied'), { name: 'PermissionDeniedError' }), MIC_TEXTS.refused],
    ['no device', Object.assign(new Error('Requested device not found'), { name: 'NotFoundError' }), 'Microphone indisponible : aucun appareil trouvé'],
  ])('reports %s and ends stopped', async (_, error, text) => {
    const t = setup();
    const start = t.mic.start();
    t.requests[0].reject(error);
    await start;
    expect(t.lastStatus()).toEqual(`error: ${text}`);
    expect(t.mic.running || t.mic.starting).toBe(false);
  });

  it('reports a browser without capture', async () => {
    const t = setup({ noCapture: true });
    await t.mic.start();
    expect(t.lastStatus()).toEqual(`error: Microphone indisponible : ${MIC_TEXTS.noCapture}`);
  });

  it('says nothing about a refusal that arrives after the user stopped', async () => {
    const t = setup();
    const start = t.mic.start();
    t.mic.stop();
    t.requests[0].reject(Object.assign(new Error('denied'), { name: 'NotAllowedError' }));
    await start;
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.stopped}`);
  });

  it('keeps a pending permission question when the page hides, stops a running capture', async () => {
    const t = setup();
    const start = t.mic.start();
    t.mic.hidden();
    expect(t.mic.starting).toBe(true);
    const { track, stream } = fakeStream();
    t.requests[0].resolve(stream);
    await start;
    t.mic.hidden();
    expect(track.stopped).toBe(true);
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.stopped}`);
  });

  it('stops a pending start silently when the page unloads', () => {
    const t = setup();
    void t.mic.start();
    t.mic.unloading();
    expect(t.mic.starting).toBe(false);
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.asking}`);
  });
});

describe('frame loop', () => {
  it('reads at most every 125 ms: the last 4096 samples for pitch, the 16384 for chords', async () => {
    const t = setup();
    const start = t.mic.start();
    t.requests[0].resolve(fakeStream().stream);
    await start;
    for (const at of [1000, 1060, 1125, 1126, 1200, 1252]) t.tick(at);
    expect(t.pitch).toEqual([[4096, 12288], [4096, 12288], [4096, 12288]]);
    expect(t.chords).toEqual([16384, 16384, 16384]);
    t.mic.stop();
    t.tick(2000);
    expect(t.pitch).toHaveLength(3);
  });
});

describe('Android host path', () => {
  function hostSetup() {
    const calls: string[] = [];
    const host: HostMicrophone = { tunerStart: () => calls.push('start'), tunerStop: () => calls.push('stop') };
    return { calls, ...setup({ host }) };
  }

  it('runs after the host reports success', async () => {
    const t = hostSetup();
    const start = t.mic.start();
    expect(t.lastStatus()).toBe(`status: ${MIC_TEXTS.hostWaiting}`);
    t.mic.nativeStatus('Micro Android actif', true);
    await start;
    expect(t.mic.running).toBe(true);
    expect(t.lastStatus()).toBe('status: Micro Android actif');
    expect(t.requests).toHaveLength(0);
  });

  it('stops the host recorder when its success comes after the user stopped', async () => {
    const t = hostSetup();
    const start = t.mic.start();
    t.mic.stop();
    await start;
    t.calls.length = 0;
    t.mic.nativeStatus('Micro Android actif', true);
    expect(t.calls).toEqual(['stop']);
    expect(t.mic.running).toBe(false);
  });

  it('gives up after 30 s without an answer', async () => {
    const t = hostSetup();
    const start = t.mic.start();
    expect(HOST_TIMEOUT_MS).toBe(30000);
    t.timers[0]();
    await start;
    expect(t.lastStatus()).toBe(`error: ${MIC_TEXTS.hostSilent}`);
    expect(t.mic.starting).toBe(false);
  });

  it('reports a host that throws, and a host failure', async () => {
    const t = setup({ host: { tunerStart: () => { throw new Error('boom'); } } });
    await t.mic.start();
    expect(t.lastStatus()).toEqual('error: Erreur Android : boom');
    const u = hostSetup();
    const start = u.mic.start();
    u.mic.nativeStatus('Permission refusée', false);
    await start;
    expect(u.lastStatus()).toBe('error: Permission refusée');
    expect(u.mic.starting).toBe(false);
  });
});
