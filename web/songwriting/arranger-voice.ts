// Sounds one event of the arrangement at a time on a context's clock: the accompaniment through the
// shared strum, bass and drum voices, and the lead guitar note with its technique.
import { bassStroke } from '../audio/bass';
import { soundDestination } from '../audio/bus';
import { drumHit } from '../audio/drums';
import { guitarNoteBuffer } from '../audio/guitar';
import { mixerState } from '../audio/mixer';
import { guitarStroke } from '../audio/strokes';
import { capo } from '../theory/capo';
import { tab26NoteMidi, tab27PriorFret } from '../theory/tab-model';
import type { Arr32Event } from './arranger-events';
import { clamp } from '../core/numbers';
import { frenchError } from '../core/error-words';

/** The two volumes of the project, in percent; read for every event, so a change applies to what follows. */
export interface Arr32Levels {
  lead: number;
  back: number;
}

const LOWPASS: Record<string, number> = { nylon: 2900, drive: 4800 };
const semitones = (n: number) => 2 ** (n / 12);
const SILENT = 0.0001;

/** A bend's pitch in semitones above the note, `at` seconds after its start. */
export interface BendPoint {
  at: number;
  semitones: number;
}

export interface Arr32SoloNote {
  midi: number;
  /** Seconds after the step's place on the clock (its feel). */
  offset: number;
  length: number;
  peak: number;
  /** A bend's rise and, on a long note, its release; empty for any other note. */
  bend: BendPoint[];
}

/** The loudest a lead note gets: full lead volume, intensity and dynamics. */
export const SOLO_PEAK = 0.17;

/** What a lead note plays, before any sound: pitch, place, length, level and bend. */
export function arr32SoloNote(event: Arr32Event, beatSec: number, lead: number): Arr32SoloNote | null {
  const step = event.steps?.[event.step ?? 0];
  if (!step) return null;
  const string = event.string ?? 0;
  const length = clamp((event.beats ?? 0.5) * beatSec * clamp(step.gate || 0.94, 0.6, 1), 0.075, 3.6);
  const dyn = Number.isFinite(step.dyn) ? clamp(step.dyn, 0.25, 1.25) : 0.85;
  const bend = step.tech[string] !== 'b' ? [] : length > 0.6
    ? [{ at: 0.45 * length, semitones: 2 }, { at: 0.9 * length, semitones: 0 }]
    : [{ at: 0.45 * length, semitones: 2 }];
  return {
    midi: tab26NoteMidi(string, event.fret ?? 0, capo),
    offset: (step.feel || 0) * beatSec,
    length,
    peak: Math.max(0.0002, SOLO_PEAK * (lead / 100) * event.energy * dyn),
    bend,
  };
}

/** One lead note: `t` is the step's place on the clock, `beatSec` the length of a beat. */
export function arr32PlaySolo(ctx: BaseAudioContext, event: Arr32Event, t: number, beatSec: number, lead: number): void {
  const steps = event.steps ?? [];
  const index = event.step ?? 0;
  const step = steps[index];
  const string = event.string ?? 0;
  const fret = event.fret ?? 0;
  const note = arr32SoloNote(event, beatSec, lead);
  if (!step || !note) return;
  const { midi, length, peak } = note;
  const instrument = mixerState.instrument || 'folk';
  // The buffer before the start time: its synthesis takes time.
  const voice = guitarNoteBuffer(ctx, midi, instrument);
  const start = Math.max(t + note.offset, ctx.currentTime + 0.004);
  const base = voice.rate;
  const source = ctx.createBufferSource();
  source.buffer = voice.buffer;

  const filter = ctx.createBiquadFilter();
  filter.type = 'lowpass';
  // A plain value: the filter only hears silence before the start, and a pending event would make it
  // work out its coefficients sample by sample.
  filter.frequency.value = LOWPASS[instrument] ?? 7200;

  const gain = ctx.createGain();
  gain.gain.setValueAtTime(SILENT, start);
  gain.gain.exponentialRampToValueAtTime(peak, start + 0.009);
  gain.gain.exponentialRampToValueAtTime(0.6 * peak, start + Math.max(0.03, 0.62 * length));
  gain.gain.exponentialRampToValueAtTime(SILENT, start + Math.max(0.07, length));

  source.connect(filter).connect(gain);
  const bus = soundDestination(ctx, 'guitar');
  if (typeof ctx.createStereoPanner === 'function') {
    const panner = ctx.createStereoPanner();
    panner.pan.value = 0.16;
    gain.connect(panner).connect(bus);
  } else {
    gain.connect(bus);
  }

  const rate = source.playbackRate;
  const tech = step.tech[string];
  const prior = tech === 'h' || tech === 'p' || tech === 's' ? tab27PriorFret(steps, index, string) : null;
  rate.setValueAtTime(prior === null ? base : base * semitones(prior - fret), start);
  if (prior !== null) {
    rate.exponentialRampToValueAtTime(base, start + clamp(0.45 * length, 0.05, 0.2));
  } else {
    for (const point of note.bend) rate.exponentialRampToValueAtTime(base * semitones(point.semitones), start + point.at);
  }
  if (tech === 'v' || step.vib) {
    for (let i = 1; i <= 8; i++) {
      rate.linearRampToValueAtTime(base * semitones(Math.sin(1.8 * i) * 0.13), start + (0.35 + (0.6 * i) / 8) * length);
    }
  }
  source.start(start);
  source.stop(start + length + 0.02);
}

const BACK_SHARES = { guitar: 0.54, bass: 0.74, drums: 0.66 };

/** The level of an accompaniment event: the backing volume, the section's intensity and the part's share. */
export function arr32BackLevel(event: Arr32Event, back: number): number {
  const share = event.kind === 'guitar' || event.kind === 'bass' ? BACK_SHARES[event.kind] : BACK_SHARES.drums;
  return share * (back / 100) * event.energy;
}

/** Schedules `event` at `t`; a failing voice is reported with the kind of event it was playing. */
export function arr32Schedule(ctx: BaseAudioContext, event: Arr32Event, t: number, beatSec: number, levels: Arr32Levels): void {
  const level = arr32BackLevel(event, levels.back);
  try {
    switch (event.kind) {
      case 'guitar':
        guitarStroke(ctx, event.chord, t, event.mark ?? 'D', level);
        break;
      case 'bass':
        bassStroke(ctx, event.chord, t, level);
        break;
      case 'solo':
        arr32PlaySolo(ctx, event, t, beatSec, levels.lead);
        break;
      default:
        drumHit(ctx, event.kind, t, level);
    }
  } catch (error) {
    throw new Error(`Erreur de rendu ${event.kind} : ${frenchError(error)}`);
  }
}
