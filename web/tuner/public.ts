// What other features may ask of the tuner: the page's one microphone (start, stop, its state, a tap
// on its samples), the pitches and chord frames it hears, and its project part's texts.
import { byId } from '../core/dom';
import type { Microphone, SampleSink, SampleTap } from './microphone';
import { pitchListeners, type PitchListenerName } from './pitch-listeners';
import { chordFrames, microphone, microphoneReleased } from './tuner-state';

export { addChordFrameSink, tunerStart, tunerStop } from './tuner-state';
export { MIC_TEXTS, type SampleSink, type SampleTap } from './microphone';
export type { ChordFrameSink } from './chord-frames';

/** Whether the microphone runs or is starting, and why its last start failed; read only. */
export const microphoneStatus: Readonly<Pick<Microphone, 'running' | 'starting' | 'failure'>> = microphone;

/** Taps the running capture; null when none runs in the page. */
export function tapMicrophone(sink: SampleSink): Promise<SampleTap | null> {
  return microphone.tap(sink);
}

/** Runs when the microphone closes, whoever closed it. */
export function onMicrophoneReleased(fn: () => void): void {
  microphoneReleased.add(fn);
}

/** Hears each smoothed pitch, in the listeners' fixed order; returns the unregistration. */
export function listenToPitches(name: PitchListenerName, listener: (hz: number) => void): () => void {
  return pitchListeners.register(name, listener);
}

const DEFAULT_TUNING_LABEL = 'Accordage standard';
const DEFAULT_A4 = '440';

/** The chosen tuning and reference pitch in one line, as the tuner's controls show them. */
export function tunerSummary(): string {
  const tuning = byId<HTMLSelectElement>('tunerTuning')?.selectedOptions[0]?.textContent || DEFAULT_TUNING_LABEL;
  const a4 = byId<HTMLInputElement>('tunerA4')?.value || DEFAULT_A4;
  return `${tuning} · La ${a4} Hz`;
}

/** Forgets frames gathered so far, so a new chord check starts from silence. */
export function resetChordFrames(): void {
  chordFrames.reset();
}
