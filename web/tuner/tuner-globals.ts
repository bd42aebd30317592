// Globals for the Android host and for pages that load the chord inspector on its own.
import { VonkaChordCoach } from './chord-inspector';
import { createNativeSamplesReceiver } from './host-frames';
import { chordFrames, microphone, pitchIntake } from './tuner-state';

type TunerWindow = Window & {
  VonkaChordCoach?: typeof VonkaChordCoach;
  tunerNativeStatus?: (message: unknown, success: unknown) => void;
  tunerReceiveNativeSamples?: (base64: string, sampleRate: unknown) => void;
};

/** `reportError` writes on the tuner's status line. */
export function installTunerGlobals(reportError: (message: string) => void): void {
  const win = window as TunerWindow;
  win.VonkaChordCoach = VonkaChordCoach;
  win.tunerNativeStatus = (message, success) => microphone.nativeStatus(message, success);
  win.tunerReceiveNativeSamples = createNativeSamplesReceiver({
    isRunning: () => microphone.running,
    receivePitchFrame: (samples, rate) => pitchIntake.tunerReceiveSamples(samples, rate),
    chordFrames,
    reportError,
  });
}
