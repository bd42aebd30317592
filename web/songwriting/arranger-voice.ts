// Sounds one event of the arrangement at a time on a context's clock: the accompaniment through the
// shared strum, bass and drum voices, and the lead guitar note with its technique.
import { bassStroke } from '../audio/bass';
import { soundDestination } from '../audio/bus';
import { drumHit } from '../audio/drums';
import { recordedSample } from '../audio/guitar';
import { mixerState } from '../audio/mixer';
import { samplePluck } from '../audio/pluck-cache';
import { guitarStroke } from '../audio/strokes';
import { capo } from '../theory/capo';
import { tab26NoteMidi, tab27PriorFret } from '../tablab/tab-model';
import type { Arr32Event } from './arranger-events';
import { clamp } from '../shell/numbers';

/** The two volumes of the project, in percent; read for every event, so a change applies to what follows. */
export interface Arr32Levels {
  lead: number;
  back: number;
}

const LOWPASS: Record<string, number> = { nylon: 2900, drive: 4800 };
const semitones = (n: number) => 2 ** (n / 12);
const SILENT = 0.0001;

/** One lead note: `t` is the step's place on the clock, `beatSec` the length of a beat. */
export function arr32PlaySolo(ctx: BaseAudioContext, event: Arr32Event, t: number, beatSec: number, lead: number): void {
  const steps = event.steps ?? [];
  const index = event.step ?? 0;
  const step = steps[index];
  const string = event.string ?? 0;
  const fret = event.fret ?? 0;
  if (!step) return;
  const midi = tab26NoteMidi(string, fret, capo);
  const length = clamp((event.beats ?? 0.5) * beatSec * clamp(step.gate || 0.94, 0.6, 1), 0.075, 3.6);
  const start = Math.max(t + (step.feel || 0) * beatSec, ctx.currentTime + 0.004);

  const instrument = mixerState.instrument || 'folk';
  const recorded = recordedSample(instrument, midi);
  const base = recorded ? semitones(midi - recorded.midi) : 1;
  const source = ctx.createBufferSource();
  source.buffer = recorded ? recorded.buffer : samplePluck(ctx, midi, instrument);

  const filter = ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.setValueAtTime(LOWPASS[instrument] ?? 7200, start);

  const dyn = Number.isFinite(step.dyn) ? clamp(step.dyn, 0.25, 1.25) : 0.85;
  const peak = Math.max(0.0002, 0.17 * (lead / 100) * event.energy * dyn);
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
  } else if (tech === 'b') {
    rate.exponentialRampToValueAtTime(base * semitones(2), start + 0.45 * length);
    if (length > 0.6) rate.exponentialRampToValueAtTime(base, start + 0.9 * length);
  }
  if (tech === 'v' || step.vib) {
    for (let i = 1; i <= 8; i++) {
      rate.linearRampToValueAtTime(base * semitones(Math.sin(1.8 * i) * 0.13), start + (0.35 + (0.6 * i) / 8) * length);
    }
  }
  source.start(start);
  source.stop(start + length + 0.02);
}

/** Schedules `event` at `t`; a failing voice is reported with the kind of event it was playing. */
export function arr32Schedule(ctx: BaseAudioContext, event: Arr32Event, t: number, beatSec: number, levels: Arr32Levels): void {
  const back = (levels.back / 100) * event.energy;
  try {
    switch (event.kind) {
      case 'guitar':
        guitarStroke(ctx, event.chord, t, event.mark ?? 'D', 0.54 * back);
        break;
      case 'bass':
        bassStroke(ctx, event.chord, t, 0.74 * back);
        break;
      case 'solo':
        arr32PlaySolo(ctx, event, t, beatSec, levels.lead);
        break;
      default:
        drumHit(ctx, event.kind, t, 0.66 * back);
    }
  } catch (error) {
    throw new Error(`Erreur de rendu ${event.kind} : ${error instanceof Error ? error.message : String(error)}`);
  }
}
