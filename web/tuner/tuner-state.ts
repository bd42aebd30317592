// The tuner's live state shared by its two views: the settings record, the one microphone and the
// pitch pipeline it feeds. Other features start and stop the microphone through tunerStart/tunerStop.
import { vonkaNewAudioContext } from '../audio/contexts';
import { statusLine } from '../core/dom';
import { hookList } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { createChordFrameRouter, type ChordFrameSink } from './chord-frames';
import { createMicrophone, type HostMicrophone } from './microphone';
import { createPitchIntake } from './pitch-intake';
import { idleListeners, pitchListeners } from './pitch-listeners';
import { cleanTunerSettings, DEFAULT_TUNER_SETTINGS, TUNER_KEY, type TunerSettings } from './tunings';

registerCleaner(TUNER_KEY, cleanTunerSettings);

export let tunerSettingsState: TunerSettings = readStored(TUNER_KEY, cleanTunerSettings, { ...DEFAULT_TUNER_SETTINGS });

export function setTunerSettingsState(next: TunerSettings): void {
  tunerSettingsState = next;
}

/** A copy of the settings record (project files and backups). */
export function tunerSettings(): TunerSettings {
  return { ...tunerSettingsState };
}

/** Storage errors are ignored: the settings still hold for this visit. */
export function tunerPersist(): void {
  writeStored(TUNER_KEY, tunerSettingsState);
}

const now = (): number => performance.now();

export const pitchIntake = createPitchIntake({
  now,
  isRunning: () => microphone.running,
  publishPitch: (hz) => pitchListeners.publish(hz),
  publishIdle: () => idleListeners.publish(),
});

// Each chord check names its receiver while it listens; one exercise listens at a time.
const chordSinks: (() => ChordFrameSink | null)[] = [];

export function addChordFrameSink(sink: () => ChordFrameSink | null): void {
  chordSinks.push(sink);
}

export const chordFrames = createChordFrameRouter({
  now,
  sink: () => {
    for (const sink of chordSinks) {
      const receiver = sink();
      if (receiver) return receiver;
    }
    return null;
  },
});

/** Listeners that use the microphone switch off when it closes. */
export const microphoneReleased = hookList();

/** The tuner's status line and badge, bound by the tuner view at setup. */
export interface MicrophoneDisplay {
  status(message: string, error: boolean): void;
  refresh(): void;
}

let display: MicrophoneDisplay = { status: () => undefined, refresh: () => undefined };

export function bindMicrophoneDisplay(next: MicrophoneDisplay): void {
  display = next;
}

export function androidHost(): HostMicrophone | null {
  const host = (window as { AndroidFiles?: unknown }).AndroidFiles;
  return host !== null && typeof host === 'object' ? (host as HostMicrophone) : null;
}

export const liveStatus = statusLine('live45Status');

export const microphone = createMicrophone({
  getUserMedia: typeof navigator !== 'undefined' && navigator.mediaDevices?.getUserMedia
    ? (constraints) => navigator.mediaDevices.getUserMedia(constraints)
    : null,
  newAudioContext: () => vonkaNewAudioContext('capture'),
  host: androidHost,
  requestFrame: (run) => requestAnimationFrame(run),
  cancelFrame: (handle) => cancelAnimationFrame(handle),
  now,
  setTimer: (run, ms) => setTimeout(run, ms),
  clearTimer: (timer) => clearTimeout(timer),
  pitchFrame: (samples, rate) => pitchIntake.tunerReceiveSamples(samples, rate),
  chordFrame: (samples, rate) => chordFrames.offer(samples, rate),
  view: {
    status: (message, error) => display.status(message, error),
    refresh: () => display.refresh(),
    liveStatus,
    reset: () => {
      pitchIntake.reset();
      chordFrames.reset();
    },
    idle: () => idleListeners.publish(),
    released: () => microphoneReleased.run(),
  },
});

/** Starts the shared microphone; callers await it, then read `microphone.running`. */
export function tunerStart(): Promise<void> {
  return microphone.start();
}

/** Stops everything; `update` says whether to show the "stopped" texts. */
export function tunerStop(update = true): void {
  microphone.stop(update);
}
