// Globals for the Android host and for pages that load the chord inspector on its own.
import { setHostReceiver } from '../core/host-bridge';
import { VonkaChordCoach } from '../audio/chord-inspector';
import { createNativeSamplesReceiver } from './host-frames';
import { chordFrames, microphone, pitchIntake } from './tuner-state';

/** `reportError` writes on the tuner's status line. */
export function installTunerGlobals(reportError: (message: string) => void): void {
  (window as Window & { VonkaChordCoach?: typeof VonkaChordCoach }).VonkaChordCoach = VonkaChordCoach;
  // The host bridge owns the global entry points; the tuner plugs its receivers into them.
  setHostReceiver('tunerNativeStatus', (message, success) => microphone.nativeStatus(message, success));
  setHostReceiver('tunerReceiveNativeSamples', createNativeSamplesReceiver({
    isRunning: () => microphone.running,
    receivePitchFrame: (samples, rate) => pitchIntake.tunerReceiveSamples(samples, rate),
    chordFrames,
    reportError,
  }));
}
