// Test fake: an audio context that records the nodes made, their connections, parameter automation
// and start/stop times, so voices and buses can be checked without a browser.

export type ParamEvent = [method: string, value: number, time: number];

export class RecordedParam {
  events: ParamEvent[] = [];
  constructor(public value = 0) {}
  setValueAtTime(value: number, time: number) {
    this.events.push(['set', value, time]);
  }
  exponentialRampToValueAtTime(value: number, time: number) {
    this.events.push(['exp', value, time]);
  }
  linearRampToValueAtTime(value: number, time: number) {
    this.events.push(['linear', value, time]);
  }
}

export class RecordedNode {
  outputs: RecordedNode[] = [];
  started?: number;
  stopped?: number;
  type = '';
  buffer: unknown = null;
  constructor(
    public kind: string,
    params: string[] = [],
  ) {
    for (const name of params) (this as unknown as Record<string, RecordedParam>)[name] = new RecordedParam();
  }
  param(name: string): RecordedParam {
    return (this as unknown as Record<string, RecordedParam>)[name];
  }
  connect<T extends RecordedNode>(node: T): T {
    this.outputs.push(node);
    return node;
  }
  start(time = 0) {
    this.started = time;
  }
  stop(time = 0) {
    this.stopped = time;
  }
}

export class RecordingContext {
  nodes: RecordedNode[] = [];
  destination = new RecordedNode('destination');
  constructor(
    public sampleRate = 48000,
    public currentTime = 0,
    withPanner = true,
  ) {
    if (!withPanner) (this as { createStereoPanner?: unknown }).createStereoPanner = undefined;
  }
  private make(kind: string, params: string[]) {
    const node = new RecordedNode(kind, params);
    this.nodes.push(node);
    return node;
  }
  of(kind: string): RecordedNode[] {
    return this.nodes.filter((n) => n.kind === kind);
  }
  createGain = () => this.make('gain', ['gain']);
  createBiquadFilter = () => this.make('filter', ['frequency', 'Q']);
  createBufferSource = () => this.make('source', ['playbackRate']);
  createOscillator = () => this.make('oscillator', ['frequency']);
  createDelay = () => this.make('delay', ['delayTime']);
  createStereoPanner = () => this.make('panner', ['pan']);
  createDynamicsCompressor = () => this.make('compressor', ['threshold', 'knee', 'ratio', 'attack', 'release']);
  /** One zeroed channel shared by every channel number: enough for the voices that fill their buffers. */
  createBuffer = (_channels: number, length: number, sampleRate: number) => {
    const data = new Float32Array(length);
    return { length, sampleRate, duration: length / sampleRate, copyToChannel: (source: Float32Array) => data.set(source), getChannelData: () => data };
  };
}

/** The fake as the context type the code under test expects. */
export function recordingContext(sampleRate = 48000, currentTime = 0, withPanner = true) {
  const fake = new RecordingContext(sampleRate, currentTime, withPanner);
  return { fake, ctx: fake as unknown as BaseAudioContext };
}

/** The fake as a live context a player opens and must let sleep: it records its close. */
export class LiveRecordingContext extends RecordingContext {
  state: AudioContextState = 'running';
  addEventListener = () => undefined;
  resume = async () => {
    this.state = 'running';
  };
  close = async () => {
    this.state = 'closed';
  };
}

/** A context class to stand for the browser's, and every context it made. */
export function liveContextClass() {
  const made: LiveRecordingContext[] = [];
  class Made extends LiveRecordingContext {
    constructor() {
      super();
      made.push(this);
    }
  }
  return { made, Made };
}
