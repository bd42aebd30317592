// The guitar voice every player goes through: a recorded sample when a bank offers one near enough,
// the plucked-string synthesis otherwise; always into the guitar strip of the context's bus.
import { soundDestination } from './bus';
import { riseAndFall } from './envelope';
import { attackKind, instrumentModel } from './instruments';
import { mixerState } from './mixer';
import { samplePluck, tonedPluck } from './pluck-cache';

export interface RecordedNote {
  buffer: AudioBuffer;
  /** The pitch it was recorded at. */
  midi: number;
}

export type SampleChooser = (instrument: string, midi: number) => RecordedNote | null | undefined;

let chooseSample: SampleChooser | null = null;

/** The sample banks plug in here; with none, every note is synthesized. */
export function setSampleChooser(chooser: SampleChooser | null): void {
  chooseSample = chooser;
}

/** The recorded note a bank offers for that instrument and pitch, when the samples engine is chosen. */
export function recordedSample(instrument: string, midi: number): RecordedNote | null {
  return mixerState.engine === 'samples' ? (chooseSample?.(instrument, midi) ?? null) : null;
}

export interface NoteBuffer {
  buffer: AudioBuffer;
  /** The playback rate that brings it to the note's pitch. */
  rate: number;
  recorded: boolean;
}

/** A bank's recording near the note's pitch, at the rate that brings it there. */
function recordedNote(midi: number, instrument: string): NoteBuffer | null {
  const recorded = recordedSample(instrument, midi);
  return recorded ? { buffer: recorded.buffer, rate: 2 ** ((midi - recorded.midi) / 12), recorded: true } : null;
}

/** The note's buffer: a bank's recording near its pitch, or the synthesized note from the voice cache. */
export function guitarNoteBuffer(ctx: BaseAudioContext, midi: number, instrument: string): NoteBuffer {
  return recordedNote(midi, instrument) ?? { buffer: samplePluck(ctx, midi, instrument), rate: 1, recorded: false };
}

const RECORDED_CUTOFF = 14000;
const RECORDED_CAP = 7;
const TONE_Q = 1;
/** How long a muted stroke sounds, in seconds. */
export const MUTED_CAP = 0.14;

/** The guitar voice's tone filter cut-off, Hz: below Nyquist even at 22.05 kHz. */
function toneCutoff(ctx: BaseAudioContext, recorded: boolean, instrument: string): number {
  const brightness = attackKind(mixerState.attack).brightness;
  return Math.min(0.43 * ctx.sampleRate, (recorded ? RECORDED_CUTOFF : instrumentModel(instrument).lowpass) * brightness);
}

/**
 * The guitar voice's buffer. A synthesized note carries its fixed tone filter in the cached buffer, so a
 * note costs no filter node: a recording still goes through one, after its playback rate.
 */
function voiceNote(ctx: BaseAudioContext, midi: number, instrument: string): NoteBuffer {
  return recordedNote(midi, instrument) ?? { buffer: tonedPluck(ctx, midi, instrument, toneCutoff(ctx, false, instrument), TONE_Q), rate: 1, recorded: false };
}

/** Makes the note's buffer ready, so playing it later costs no synthesis. */
export function prepareGuitarNote(ctx: BaseAudioContext, midi: number): void {
  voiceNote(ctx, midi, mixerState.instrument || 'folk');
}

/**
 * Schedules one guitar note; the source starts at `when`, or 3 ms from now when that has passed. The
 * buffer comes first: its synthesis takes time, and a start time fixed before it could be past already.
 */
export function guitarSampleNote(ctx: BaseAudioContext, midi: number, when: number, volume: number, muted = false): void {
  const instrument = mixerState.instrument || 'folk';
  const note = voiceNote(ctx, midi, instrument);
  const recorded = note.recorded;
  const t = Math.max(when, ctx.currentTime + 0.003);
  const model = instrumentModel(instrument);
  const attack = attackKind(mixerState.attack);

  const source = ctx.createBufferSource();
  source.buffer = note.buffer;
  if (recorded) source.playbackRate.value = note.rate;
  const natural = recorded ? note.buffer.duration / note.rate : model.decay - 0.012;
  const cap = recorded ? RECORDED_CAP : natural;
  const length = Math.max(0.09, Math.min(natural, muted ? MUTED_CAP : cap));

  const peak = Math.max(0.00015, volume);
  const envelope = ctx.createGain();
  const step = muted ? undefined : recorded ? { at: t + Math.min(0.06, 0.4 * length), value: 0.91 * peak } : { at: t + 0.06, value: 0.88 * peak };
  riseAndFall(envelope.gain, t, peak, t + attack.rise, t + length, step);

  let voice: AudioNode = source;
  if (recorded) {
    const tone = ctx.createBiquadFilter();
    tone.type = 'lowpass';
    tone.Q.value = TONE_Q;
    // A plain value, not an event at `t`: silence passes the filter as silence whatever its cut-off, and a
    // filter with a pending event works out its coefficients sample by sample while it waits.
    tone.frequency.value = toneCutoff(ctx, true, instrument);
    voice = source.connect(tone);
  }
  voice.connect(envelope).connect(soundDestination(ctx, 'guitar'));
  source.start(t);
  source.stop(t + length + 0.012);
}
