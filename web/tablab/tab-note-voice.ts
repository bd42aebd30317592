// The tab note voice: one cell of a riff with its technique and expression, scheduled at once on the
// audio clock (gain envelope and playback-rate glides), through the guitar strip of the context's bus.
import { soundDestination } from '../audio/bus';
import { guitarNoteBuffer } from '../audio/guitar';
import { mixerState } from '../audio/mixer';
import { capo } from '../theory/capo';
import { tab26NoteMidi, tab27PriorFret, tab27ValidTech, type TabStep } from '../theory/tab-model';
import { clamp } from '../core/numbers';

/** Emotion and vibrato amounts (0 to 100); these are the values used when no expression panel sets them. */
export interface Expression {
  emotion: number;
  vibrato: number;
}

export const TAB30_DEFAULT_EXPRESSION: Expression = { emotion: 65, vibrato: 54 };

const LOWPASS: Record<string, number> = { nylon: 2650, drive: 4400, clean: 5400 };
const rateOf = (semitones: number) => 2 ** (semitones / 12);

function pan(string: number): number {
  return string >= 4 ? 0.12 : string <= 2 ? -0.1 : 0;
}

/** A bend: up a tone, held, and let down on a long note; `at` in seconds after the note's start. */
export function tab27BendPoints(duration: number, emotion: number): { at: number; semitones: number }[] {
  const rise = { at: Math.min(0.3 + 0.08 * (1 - emotion / 100), 0.45 * duration), semitones: 2 };
  return duration > 0.6 ? [rise, { at: 0.7 * duration, semitones: 2 }, { at: 0.91 * duration, semitones: 0 }] : [rise];
}

/** Rate changes of the technique, relative to `base`, from t on. */
function pitchMove(rate: AudioParam, base: number, step: TabStep, steps: readonly TabStep[], index: number, string: number, t: number, duration: number, emotion: number): void {
  const fret = step.notes[string] as number;
  const tech = step.tech[string];
  const prior = tab27PriorFret(steps, index, string);
  rate.setValueAtTime(base, t);
  if (!tab27ValidTech(steps, index, string, tech, fret)) return;
  if ((tech === 'h' || tech === 'p' || tech === 's') && prior !== null) {
    rate.setValueAtTime(base * rateOf(prior - fret), t);
    if (tech === 's') {
      rate.setValueAtTime(base * rateOf(prior - fret), t + Math.min(0.045, 0.12 * duration));
      rate.exponentialRampToValueAtTime(base, t + Math.min(0.19, 0.49 * duration));
    } else {
      rate.exponentialRampToValueAtTime(base, t + Math.min(0.065, 0.34 * duration));
    }
  } else if (tech === 'b') {
    const [rise, hold, release] = tab27BendPoints(duration, emotion);
    rate.exponentialRampToValueAtTime(base * rateOf(rise.semitones), t + rise.at);
    if (hold && release) {
      rate.setValueAtTime(base * rateOf(hold.semitones), t + hold.at);
      rate.exponentialRampToValueAtTime(base * rateOf(release.semitones), t + release.at);
    }
  }
}

function vibrato(rate: AudioParam, base: number, t: number, duration: number, { emotion, vibrato: amount }: Expression): void {
  const onset = t + 0.37 * duration;
  const speed = 5.0 + 1.1 * (emotion / 100);
  const depth = Math.min(0.22, (amount / 100) * (0.11 + 0.11 * (emotion / 100)));
  const spacing = 1 / (6 * speed);
  const ramp = Math.min(0.012, 0.6 * spacing);
  for (let v = onset; v < t + duration - 0.015; v += spacing) {
    rate.linearRampToValueAtTime(base * rateOf(Math.sin(2 * Math.PI * speed * (v - onset)) * depth), v + ramp);
  }
}

/** How long a note sounds: its step's share of `length` seconds, within playable bounds. */
export const tab27NoteSeconds = (step: TabStep, length: number): number => clamp(length * clamp(step.gate || 0.94, 0.6, 1), 0.075, 3.6);

/** The gain peak of a note played at `volume`, shaped by its step's dynamics. */
export const tab27NotePeak = (step: TabStep, volume: number): number => clamp(volume * clamp(step.dyn || 0.87, 0.25, 1.25), 0.00015, 0.27);

/**
 * Plays cell `string` of `steps[index]` from `when` for `length` seconds at `volume`; a silent cell plays
 * nothing. The technique and its previous note are judged on the same `steps`.
 */
export function tab27PlayNote(
  ctx: BaseAudioContext, steps: readonly TabStep[], index: number, string: number, when: number, length: number,
  volume: number, expression: Expression = TAB30_DEFAULT_EXPRESSION,
): void {
  const step = steps[index];
  const fret = step?.notes[string];
  if (fret === null || fret === undefined) return;
  const midi = tab26NoteMidi(string, fret, capo);
  const instrument = mixerState.instrument || 'folk';
  // The buffer before the start time: its synthesis takes time.
  const note = guitarNoteBuffer(ctx, midi, instrument);
  const t = Math.max(when, ctx.currentTime + 0.003);
  const duration = tab27NoteSeconds(step, length);
  const tech = step.tech[string];

  const source = ctx.createBufferSource();
  const base = note.rate;
  source.buffer = note.buffer;

  const filter = ctx.createBiquadFilter();
  filter.type = 'lowpass';
  // A plain value: the filter only hears silence before the start, and a pending event would make it
  // work out its coefficients sample by sample.
  filter.frequency.value = LOWPASS[instrument] ?? 6900;

  const peak = tab27NotePeak(step, volume);
  const linked = (tech === 'h' || tech === 'p') && tab27ValidTech(steps, index, string, tech, fret);
  const gain = ctx.createGain();
  gain.gain.setValueAtTime(0.0001, t);
  gain.gain.exponentialRampToValueAtTime(peak, t + (linked ? 0.026 : 0.006));
  gain.gain.setValueAtTime(peak, t + Math.min(0.64 * duration, 0.8));
  gain.gain.setValueAtTime(Math.max(0.0002, 0.68 * peak), t + Math.min(0.64 * duration, 0.8));
  gain.gain.exponentialRampToValueAtTime(0.0001, t + duration);

  source.connect(filter).connect(gain);
  const bus = soundDestination(ctx, 'guitar');
  if (typeof ctx.createStereoPanner === 'function') {
    const panner = ctx.createStereoPanner();
    panner.pan.value = pan(string);
    gain.connect(panner).connect(bus);
  } else {
    gain.connect(bus);
  }

  pitchMove(source.playbackRate, base, step, steps, index, string, t, duration, expression.emotion);
  if (expression.vibrato > 5 && tech !== 'b' && (step.vib || tech === 'v') && duration > 0.36) {
    vibrato(source.playbackRate, base, t, duration, expression);
  }
  source.start(t);
  source.stop(t + duration + 0.04);
}
