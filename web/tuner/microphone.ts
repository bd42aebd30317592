// The page's one microphone: permission, capture, the frame loop, and the Android host path.
// Each start takes a token; a stop (or a newer start) makes older tokens stale, and a start that
// finds its token stale when an await returns releases what it opened and leaves the state alone.
import { CHORD_FRAME_SIZE } from './chord-frames';
import { PITCH_FRAME_SIZE } from '../audio/yin';
import { frenchError } from '../core/error-words';

export const FRAME_INTERVAL_MS = 125;
export const HOST_TIMEOUT_MS = 30000;

export const MIC_TEXTS = {
  asking: 'Demande d’accès au microphone…',
  liveAsking: 'Demande d’autorisation du microphone…',
  hostWaiting: 'En attente de l’autorisation du micro Android…',
  noCapture: 'Microphone non disponible. Vérifie les autorisations du navigateur et utilise une fenêtre locale sécurisée.',
  active: 'Microphone actif · analyse locale. Pince une corde à vide.',
  liveActive: 'Micro actif · analyse locale, aucune sauvegarde audio.',
  refused: 'Accès au micro refusé. Autorise-le dans les paramètres du navigateur.',
  unavailable: 'Microphone indisponible : ',
  liveUnavailable: 'Microphone non disponible : vérifie les autorisations.',
  hostSilent: 'Le microphone Android ne répond pas. Vérifie les autorisations système.',
  hostError: 'Erreur Android : ',
  stopped: 'Microphone désactivé. Aucun son n’a été conservé.',
} as const;

/** The part of the Android host's `AndroidFiles` object the microphone uses. */
export interface HostMicrophone {
  tunerStart?: () => void;
  tunerStop?: () => void;
}

type Timer = ReturnType<typeof setTimeout>;

export interface MicrophoneDeps {
  getUserMedia: ((constraints: MediaStreamConstraints) => Promise<MediaStream>) | null;
  newAudioContext(): AudioContext;
  host(): HostMicrophone | null;
  requestFrame(run: () => void): number;
  cancelFrame(handle: number): void;
  now(): number;
  setTimer(run: () => void, ms: number): Timer;
  clearTimer(timer: Timer): void;
  /** 4096 samples for the pitch pipeline. */
  pitchFrame(samples: Float32Array, sampleRate: number): void;
  /** 16384 samples for the Academy's chord checks (the router decides whether anyone listens). */
  chordFrame(samples: Float32Array, sampleRate: number): void;
  view: MicrophoneView;
}

export interface MicrophoneView {
  /** The tuner's status line and badge; also redraws the controls that follow the state. */
  status(message: string, error: boolean): void;
  /** Redraws the badge and controls after a silent change, keeping the message. */
  refresh(): void;
  liveStatus(message: string): void;
  /** Forgets held readings (median list, chord-frame spacing). */
  reset(): void;
  /** The idle displays of the tuner and Guitar Live. */
  idle(): void;
  /** The microphone closed: listeners that were using it switch off. */
  released(): void;
}

interface Session {
  stream?: MediaStream;
  ctx?: AudioContext;
  source?: MediaStreamAudioSourceNode;
  analyser?: AnalyserNode;
}

interface PendingHostStart {
  token: number;
  settle(): void;
}

export const CAPTURE_CONSTRAINTS: MediaStreamConstraints = {
  audio: { channelCount: 1, echoCancellation: false, noiseSuppression: false, autoGainControl: false },
  video: false,
};

function release(session: Session | null): void {
  if (!session) return;
  for (const track of session.stream?.getTracks() ?? []) track.stop();
  session.source?.disconnect();
  session.analyser?.disconnect();
  if (session.ctx && session.ctx.state !== 'closed') void session.ctx.close().catch(() => undefined);
}

function isPermissionRefusal(error: unknown): boolean {
  const name = (error as { name?: unknown } | null)?.name;
  return name === 'NotAllowedError' || name === 'PermissionDeniedError';
}

/** Every captured sample, for a listener that needs them all (a practice pass being judged). */
export interface SampleTap {
  readonly sampleRate: number;
  /** The capture's clock, in seconds. */
  now(): number;
  stop(): void;
}

/** A block of samples and the capture clock's time of its first one. */
export type SampleSink = (block: Float32Array, time: number) => void;

const TAP_BLOCK = 2048;
const TAP_PROCESSOR = 'vonka-sample-tap';

// Gathers the render quanta into blocks and posts each with the sample-clock frame of its first sample.
const TAP_SOURCE = `registerProcessor('${TAP_PROCESSOR}', class extends AudioWorkletProcessor {
  constructor() { super(); this.block = new Float32Array(${TAP_BLOCK}); this.filled = 0; this.frame = 0; }
  process(inputs) {
    const input = inputs[0] && inputs[0][0];
    if (!input) return true;
    if (this.filled === 0) this.frame = currentFrame;
    this.block.set(input, this.filled);
    this.filled += input.length;
    if (this.filled >= ${TAP_BLOCK}) {
      this.port.postMessage({ block: this.block, frame: this.frame }, [this.block.buffer]);
      this.block = new Float32Array(${TAP_BLOCK});
      this.filled = 0;
    }
    return true;
  }
});`;

let tapUrl: string | null = null;
function tapModuleUrl(): string {
  tapUrl ??= URL.createObjectURL(new Blob([TAP_SOURCE], { type: 'text/javascript' }));
  return tapUrl;
}

export interface Microphone {
  readonly running: boolean;
  readonly starting: boolean;
  /** The status text of the last failed start ('' once a start begins), for listeners that tell it too. */
  readonly failure: string;
  start(): Promise<void>;
  stop(update?: boolean): void;
  /** The host's status callback, after its permission decision and the start of its recorder. */
  nativeStatus(message: unknown, success: unknown): void;
  /** The page became hidden: a running capture stops, a pending permission question does not. */
  hidden(): void;
  /** The page is being unloaded. */
  unloading(): void;
  /** Taps the running capture; null when none runs in the page (stopped, or the Android host's). */
  tap(sink: SampleSink): Promise<SampleTap | null>;
}

export function createMicrophone(deps: MicrophoneDeps): Microphone {
  const { view } = deps;
  let running = false;
  let starting = false;
  let token = 0;
  let session: Session | null = null;
  let frame: number | null = null;
  let readAt = -Infinity;
  let pending: PendingHostStart | null = null;
  let failure = '';

  function stop(update = true): void {
    token++;
    starting = false;
    pending?.settle();
    running = false;
    if (frame !== null) deps.cancelFrame(frame);
    frame = null;
    try {
      deps.host()?.tunerStop?.();
    } catch {
      // The host may already have stopped its recorder.
    }
    release(session);
    session = null;
    view.released();
    view.reset();
    view.idle();
    if (update) {
      view.status(MIC_TEXTS.stopped, false);
      view.liveStatus(MIC_TEXTS.stopped);
    } else {
      view.refresh();
    }
  }

  function fail(message: string, liveMessage: string): void {
    stop(false);
    failure = message;
    view.status(message, true);
    view.liveStatus(liveMessage);
  }

  function markRunning(message: string, liveMessage: string): void {
    running = true;
    starting = false;
    view.status(message, false);
    view.idle();
    view.liveStatus(liveMessage);
  }

  function loop(mine: number, analyser: AnalyserNode, sampleRate: number): void {
    const chord = new Float32Array(CHORD_FRAME_SIZE);
    const pitch = new Float32Array(PITCH_FRAME_SIZE);
    const tick = (): void => {
      frame = null;
      if (!running || mine !== token) return;
      frame = deps.requestFrame(tick);
      const now = deps.now();
      if (now - readAt <= FRAME_INTERVAL_MS) return;
      readAt = now;
      analyser.getFloatTimeDomainData(chord);
      pitch.set(chord.subarray(CHORD_FRAME_SIZE - PITCH_FRAME_SIZE));
      deps.pitchFrame(pitch, sampleRate);
      // The pitch listeners may have stopped the microphone.
      if (running && mine === token) deps.chordFrame(chord, sampleRate);
    };
    frame = deps.requestFrame(tick);
  }

  function startHost(host: HostMicrophone & { tunerStart: () => void }, mine: number): Promise<void> {
    view.status(MIC_TEXTS.hostWaiting, false);
    return new Promise<void>((resolve) => {
      const timer = deps.setTimer(() => {
        if (pending?.token === mine) fail(MIC_TEXTS.hostSilent, MIC_TEXTS.hostSilent);
      }, HOST_TIMEOUT_MS);
      pending = {
        token: mine,
        settle() {
          deps.clearTimer(timer);
          pending = null;
          if (mine === token) starting = false;
          resolve();
        },
      };
      try {
        host.tunerStart();
      } catch (error) {
        const message = MIC_TEXTS.hostError + frenchError(error);
        fail(message, message);
      }
    });
  }

  async function startBrowser(mine: number): Promise<void> {
    const opened: Session = {};
    try {
      if (!deps.getUserMedia) throw new Error(MIC_TEXTS.noCapture);
      opened.stream = await deps.getUserMedia(CAPTURE_CONSTRAINTS);
      if (mine !== token) return release(opened);
      session = opened;
      const ctx = deps.newAudioContext();
      opened.ctx = ctx;
      opened.source = ctx.createMediaStreamSource(opened.stream);
      const analyser = ctx.createAnalyser();
      analyser.fftSize = CHORD_FRAME_SIZE;
      analyser.smoothingTimeConstant = 0;
      opened.analyser = analyser;
      // Analysed only: nothing reaches the speakers.
      opened.source.connect(analyser);
      await ctx.resume();
      if (mine !== token) return release(opened);
      markRunning(MIC_TEXTS.active, MIC_TEXTS.liveActive);
      loop(mine, analyser, ctx.sampleRate);
    } catch (error) {
      if (mine !== token) return release(opened);
      release(opened);
      fail(isPermissionRefusal(error) ? MIC_TEXTS.refused : MIC_TEXTS.unavailable + frenchError(error), MIC_TEXTS.liveUnavailable);
    } finally {
      if (mine === token) starting = false;
    }
  }

  return {
    get running() {
      return running;
    },
    get starting() {
      return starting;
    },
    get failure() {
      return failure;
    },
    async start() {
      if (running || starting) return;
      const mine = ++token;
      starting = true;
      failure = '';
      readAt = -Infinity;
      view.reset();
      view.status(MIC_TEXTS.asking, false);
      view.liveStatus(MIC_TEXTS.liveAsking);
      const host = deps.host();
      if (host && typeof host.tunerStart === 'function') return startHost(host as HostMicrophone & { tunerStart: () => void }, mine);
      return startBrowser(mine);
    },
    stop,
    nativeStatus(message, success) {
      const text = String(message ?? '');
      if (success === true || success === 'true') {
        if (pending && starting) {
          markRunning(text, text);
          pending.settle();
        } else if (!running) {
          try {
            deps.host()?.tunerStop?.();
          } catch {
            // Nothing more to do for a recorder nobody waits for.
          }
        }
        return;
      }
      fail(text, text);
    },
    hidden() {
      if (running) stop(true);
    },
    async tap(sink) {
      const opened = session;
      const { ctx, source } = opened ?? {};
      if (!running || !ctx || !source || ctx.state === 'closed') return null;
      try {
        await ctx.audioWorklet.addModule(tapModuleUrl());
      } catch {
        return null;
      }
      if (session !== opened || !running) return null;
      // The worklet runs on the audio thread, so a busy page loses no block; its output stays silent.
      const node = new AudioWorkletNode(ctx, TAP_PROCESSOR, { numberOfInputs: 1, numberOfOutputs: 0 });
      node.port.onmessage = (event: MessageEvent<{ block: Float32Array; frame: number }>) =>
        sink(event.data.block, event.data.frame / ctx.sampleRate);
      source.connect(node);
      return {
        sampleRate: ctx.sampleRate,
        now: () => ctx.currentTime,
        stop() {
          node.port.onmessage = null;
          node.port.close();
          try {
            source.disconnect(node);
          } catch {
            // The capture already closed.
          }
        },
      };
    },
    unloading() {
      if (running || starting) stop(false);
    },
  };
}
