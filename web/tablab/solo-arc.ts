// The energy arc of a solo and what follows from it bar by bar: rests, rhythm, hand window and dynamics.
import { TAB29_RHYTHMS, type FretZone, type SoloArc, type SoloStyle } from './solo-tables';
import { clamp } from '../core/numbers';

/** The page's uniform source in [0, 1); tests pass a scripted one. */
export type Rng = () => number;

const position = (bar: number, bars: number) => (bars > 1 ? bar / (bars - 1) : 0);

export function tab30Energy(bar: number, bars: number, arc: SoloArc | string): number {
  const f = position(bar, bars);
  const last = bar === bars - 1;
  if (arc === 'rise') return last ? 0.28 : 0.25 + 0.68 * f;
  if (arc === 'dramatic') return last ? 0.18 : f < 0.30 ? 0.32 : f < 0.52 ? 0.58 : f < 0.82 ? 1 : 0.71;
  return last ? 0.20 : f < 0.26 ? 0.40 : f < 0.51 ? 0.60 : f < 0.77 ? 0.86 : 0.66;
}

export function tab30PhaseText(bar: number, bars: number): string {
  const f = position(bar, bars);
  if (bar === bars - 1) return 'Résolution finale';
  if (f < 0.26) return 'Introduction — poser le thème';
  if (f < 0.52) return 'Développement — variations';
  if (f < 0.79) return 'Montée — intensité';
  return 'Point culminant — puis détente';
}

const ANSWER_CELL = [1, 0.5, 0.5, 2];
const CONTRAST_CELL = [2, 0.5, 0.5, 1];

/** The four step lengths of a bar: the plan's cell, answered and contrasted, then shaped by the energy. */
export function tab30ReshapePattern(
  bar: number, bars: number, planCell: readonly number[], style: SoloStyle, energy: number, emotion: number, rng: Rng,
): number[] {
  const phase = bar % 4;
  if (bar === bars - 1) return [...ANSWER_CELL];
  if (energy > 0.78 && emotion >= 35 && phase === 2) {
    const cells = TAB29_RHYTHMS[style] ?? TAB29_RHYTHMS.melodic;
    return [...cells[Math.floor(rng() * cells.length)]];
  }
  if (energy < 0.38) return [...CONTRAST_CELL];
  return [...(phase === 0 ? planCell : phase === 2 ? CONTRAST_CELL : ANSWER_CELL)];
}

export interface FretArea {
  low: number;
  high: number;
  centre: number;
}

const TRAVEL_SHORT = [0, 2, 4, 2];
const TRAVEL_LONG = [0, 2, 4, 6, 8, 6, 4, 2];

/** The hand's window for a bar, frets counted from the capo: a rise then a fall along the neck when travelling. */
export function tab301FretArea(zone: FretZone, bar: number, bars: number): FretArea {
  if (zone === 'low') return { low: 0, high: 5, centre: 2.5 };
  if (zone === 'middle') return { low: 5, high: 10, centre: 7.5 };
  if (zone === 'high') return { low: 10, high: 16, centre: 13 };
  const starts = bars === 4 ? TRAVEL_SHORT : TRAVEL_LONG;
  const low = starts[bar % starts.length];
  return { low, high: low + 4, centre: low + 2 };
}

export function tab30ShouldRest(step: number, bar: number, bars: number, energy: number, emotion: number, rng: Rng): boolean {
  if (step === 0 || (step === 3 && bar === bars - 1)) return false;
  const chance = (1 - energy) * (0.46 - 0.15 * emotion / 100) + (step === 2 ? 0.03 : 0);
  return rng() < chance;
}

export interface StepFeel {
  dyn: number;
  vib: boolean;
  feel: number;
  gate: number;
}

const ACCENTS = [1.13, 0.91, 0.82, 0.93];
const LATENESS = [0, 0.018, 0.024, -0.006];
const rounded = (value: number, digits: number) => Math.round(value * 10 ** digits) / 10 ** digits;

/** Stored expression of a sounding step, so that every listening plays it the same. */
export function tab30StepDynamics(step: number, beats: number, energy: number, emotion: number, rng: Rng): StepFeel {
  const e = emotion / 100;
  const human = 0.89 + 0.2 * rng();
  const dyn = rounded(clamp((0.43 + 0.58 * energy) * (0.84 + 0.20 * e) * ACCENTS[step] * human, 0.28, 1.25), 2);
  const vib = beats >= 1 && rng() < (0.14 + 0.56 * e) * (1 - 0.25 * energy);
  const feel = step === 0 ? 0 : rounded(clamp(LATENESS[step] + (rng() * 0.028 - 0.014), -0.038, 0.038), 3);
  const gate = beats >= 2 ? 0.98 : beats <= 0.5 ? 0.84 + 0.11 * rng() : 0.88 + 0.10 * rng();
  return { dyn, vib, feel, gate };
}
