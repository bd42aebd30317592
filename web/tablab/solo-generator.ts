// Solo generation: a motif plan over a four-bar cycle, chord tones on strong steps, a hand window that
// travels along the neck, and every random outcome written into the steps (playback draws nothing).
import { chordNotes, k33IsRest, type Chord } from '../theory/chords';
import { k33FindChord, type TimedEntry } from '../theory/timed';
import {
  tab301FretArea, tab30Energy, tab30ReshapePattern, tab30ShouldRest, tab30StepDynamics, type FretArea, type Rng,
} from './solo-arc';
import { TAB26_OPEN_MIDI, tab26EmptyStep, type TabStep } from '../theory/tab-model';
import {
  TAB27_SCALES, TAB28_STYLES, TAB29_CONTOURS, TAB29_RHYTHMS, type FretZone, type SoloArc, type SoloLevel, type SoloScale,
  type SoloStyle,
} from './solo-tables';

export interface SoloSettings {
  key: number;
  scale: SoloScale;
  style: SoloStyle;
  level: SoloLevel;
  bars: number;
  variation: number;
  /** Timed chords or rests; a typed list holds one 4-beat entry per chord. */
  chords: TimedEntry[];
  position: FretZone;
  useComposerTiming: boolean;
  capo: number;
}

/** The expression settings the generator reads at each build. */
export interface SoloExpression {
  arc: SoloArc;
  emotion: number;
}

export interface MotifPlan {
  a: number[];
  b: number[];
  c: number[];
  rhythm: number[];
  register: number;
  gapIndex: number;
  memory: (number | null)[];
  root: number | null;
}

export interface PlayedNote {
  pitch: number;
  fret: number;
  string: number;
}

export interface Candidate extends PlayedNote {
  pc: number;
  chordTone: boolean;
  inScale: boolean;
}

const mod12 = (value: number) => ((value % 12) + 12) % 12;
const pickOne = <T>(list: readonly T[], rng: Rng): T => list[Math.min(list.length - 1, Math.floor(rng() * list.length))];
const either = <T>(first: T, second: T, rng: Rng): T => (rng() < 0.5 ? first : second);

export function scalePitchClasses(settings: Pick<SoloSettings, 'key' | 'scale'>): number[] {
  return TAB27_SCALES[settings.scale].steps.map((step) => mod12(settings.key + step));
}

export function tab29NewMotif(settings: Pick<SoloSettings, 'style'>, rng: Rng): MotifPlan {
  const a = [...pickOne(TAB29_CONTOURS, rng)];
  const b = [0, a[1] + either(1, -1, rng), a[2] + either(1, -1, rng), a[3] - either(1, 2, rng)];
  const c = a.map((offset, i) => (i === 0 ? 0 : Math.round(-0.8 * offset) + (i === 2 ? 2 : 0)));
  const rhythm = [...pickOne(TAB29_RHYTHMS[settings.style] ?? TAB29_RHYTHMS.melodic, rng)];
  const register = TAB28_STYLES[settings.style].register + either(-2, 2, rng);
  const gapIndex = either(1, 2, rng);
  return { a, b, c, rhythm, register, gapIndex, memory: [], root: null };
}

export function tab29CandidateList(
  chord: TimedEntry | null, area: FretArea, settings: Pick<SoloSettings, 'key' | 'scale' | 'capo'>,
): Candidate[] {
  if (!chord || k33IsRest(chord)) return [];
  const scale = scalePitchClasses(settings);
  const tones = chordNotes(chord);
  const list: Candidate[] = [];
  for (let string = 0; string < 6; string++) {
    for (let fret = area.low; fret <= area.high; fret++) {
      const pitch = TAB26_OPEN_MIDI[string] + fret + settings.capo;
      const pc = mod12(pitch);
      const inScale = scale.includes(pc);
      const chordTone = tones.includes(pc);
      if (pitch >= 50 && pitch <= 96 && (inScale || chordTone)) list.push({ string, fret, pitch, pc, chordTone, inScale });
    }
  }
  return list;
}

/** Distinct in-scale candidate pitches, ascending (all candidate pitches when none is in the scale). */
function scaleLadder(candidates: readonly Candidate[]): number[] {
  const inScale = candidates.filter((c) => c.inScale);
  return [...new Set((inScale.length ? inScale : candidates).map((c) => c.pitch))].sort((x, y) => x - y);
}

const nearestIndex = (values: readonly number[], anchor: number): number =>
  values.reduce((best, value, i) => (Math.abs(value - anchor) < Math.abs(values[best] - anchor) ? i : best), 0);

export function tab29TargetScalePitch(candidates: readonly Candidate[], anchor: number, offset: number): number {
  const ladder = scaleLadder(candidates);
  const index = Math.min(ladder.length - 1, Math.max(0, nearestIndex(ladder, anchor) + offset));
  return ladder[index];
}

export interface PickContext {
  previous: PlayedNote | null;
  history: readonly number[];
  target: number;
  strong: boolean;
  cadence: boolean;
  variation: number;
  register: number;
  area: FretArea;
}

/** Scores every candidate and draws among the best five, hotter as the wanted variety grows. */
export function tab29Pick(candidates: readonly Candidate[], ctx: PickContext, rng: Rng): Candidate | null {
  const tones = candidates.filter((c) => c.chordTone);
  const pool = (ctx.strong || ctx.cadence) && tones.length ? tones : candidates;
  if (!pool.length) return null;
  const v = ctx.variation / 100;
  const recent = ctx.history.slice(-4);
  const beforeLast = ctx.history.length >= 2 ? ctx.history[ctx.history.length - 2] : null;
  const scored = pool.map((c) => {
    let score = -Math.abs(c.pitch - ctx.target) * (0.80 + 0.35 * (1 - v));
    const prev = ctx.previous;
    if (prev) {
      const move = Math.abs(c.pitch - prev.pitch);
      if (move > 7) score -= (move - 7) * 2.35;
      if (move >= 2 && move <= 7) score += 1.2;
      if (c.string !== prev.string) score -= 0.3;
      else if (Math.abs(c.fret - prev.fret) > 5) score -= 3;
      if (c.pitch === prev.pitch) score -= 1.1;
    }
    for (const pitch of recent) {
      if (pitch === c.pitch) score -= 0.55 + 1.1 * v;
      if (mod12(pitch) === c.pc) score -= 0.13 + 0.35 * v;
    }
    if (beforeLast === c.pitch) score -= 0.6;
    score += c.chordTone ? (ctx.cadence ? 9 : ctx.strong ? 6 : 1.0) : 0;
    if (!c.inScale && !ctx.strong && !ctx.cadence) score -= 2.4;
    score -= 0.08 * Math.abs(c.pitch - ctx.register);
    score -= 0.95 * Math.abs(c.fret - ctx.area.centre);
    score += rng() * (0.65 + 1.7 * v);
    return { c, score };
  });
  scored.sort((x, y) => y.score - x.score);
  const best = scored.slice(0, 5);
  const temperature = 0.65 + v;
  const weights = best.map((entry) => Math.exp(Math.max(-18, (entry.score - best[0].score) / temperature)));
  let r = rng() * weights.reduce((sum, w) => sum + w, 0);
  for (let i = 0; i < best.length; i++) {
    r -= weights[i];
    if (r <= 0) return best[i].c;
  }
  return best[0].c;
}

export interface BuiltBar {
  steps: TabStep[];
  notes: PlayedNote[];
}

const firstRealChord = (chords: readonly TimedEntry[]) => chords.find((entry) => !k33IsRest(entry)) ?? null;

/** One bar of four steps over the bar's chord, or null when its window holds no playable note. */
export function tab28BuildBar(
  settings: SoloSettings, bar: number, earlier: readonly PlayedNote[], plan: MotifPlan, expression: SoloExpression, rng: Rng,
): BuiltBar | null {
  const { chords, bars, style } = settings;
  const barChord = k33FindChord(chords, 4 * bar);
  const area = tab301FretArea(settings.position, bar, bars);
  const barCandidates = tab29CandidateList(barChord && !k33IsRest(barChord) ? barChord : firstRealChord(chords), area, settings);
  if (!barCandidates.length) return null;
  const phase = bar % 4;
  const energy = tab30Energy(bar, bars, expression.arc);
  const lengths = tab30ReshapePattern(bar, bars, plan.rhythm, style, energy, expression.emotion, rng);
  const history = earlier.map((note) => note.pitch);
  let previous: PlayedNote | null = earlier.length ? earlier[earlier.length - 1] : null;
  const contour = phase === 1 ? plan.b : phase === 2 ? plan.c : plan.a;
  const centre = plan.register + (Math.floor(bar / 4) % 2 === 1 ? 2 : 0) + (phase === 2 ? 3 : phase === 3 ? -1 : 0)
    + Math.round((energy - 0.5) * 4);
  const last = bar === bars - 1;
  const arcOffset = phase === 2 ? 3 : phase === 3 ? -2 : 0;
  const scale = scalePitchClasses(settings);
  const technique = TAB28_STYLES[style].technique;
  const steps: TabStep[] = [];
  const notes: PlayedNote[] = [];
  const barPitches: (number | null)[] = [null, null, null, null];
  let beat = 4 * bar;
  for (let i = 0; i < 4; i++) {
    const step = tab26EmptyStep(lengths[i]);
    steps.push(step);
    const stepChord = settings.useComposerTiming ? k33FindChord(chords, beat) : barChord;
    beat += lengths[i];
    if (!stepChord || k33IsRest(stepChord)) continue;
    const candidates = stepChord === barChord ? barCandidates : tab29CandidateList(stepChord, area, settings);
    if (!candidates.length) continue;
    const tones = candidates.filter((c) => c.chordTone);
    const anchorPool = tones.length ? tones : candidates;
    const anchor = anchorPool[nearestIndex(anchorPool.map((c) => c.pitch), centre)].pitch;
    const silent = (last && i === 2 && style !== 'rock') || (phase === 1 && i === plan.gapIndex && style !== 'rock')
      || tab30ShouldRest(i, bar, bars, energy, expression.emotion, rng);
    if (silent) continue;
    const strong = i === 0;
    const cadence = i === 3 && (phase === 3 || last);
    let wanted = (phase === 1 && i === 3) || cadence ? anchor : tab29TargetScalePitch(candidates, anchor, contour[i]);
    const remembered = plan.memory[i];
    if (remembered != null && plan.root !== null && (phase === 1 || (phase === 0 && bar > 0))) {
      const shift = mod12(stepChord.root - plan.root + 18) - 6;
      const lift = (phase === 1 && i === 2) || bar >= 4 ? 2 : 0;
      wanted = remembered + shift + lift;
    }
    if (phase === 2 && i === 2) wanted += 2;
    let note = tab29Pick(candidates, {
      previous, history, target: wanted, strong, cadence, variation: settings.variation,
      register: TAB28_STYLES[style].register + arcOffset, area,
    }, rng);
    if (cadence && last) {
      const roots = candidates.filter((c) => c.pc === stepChord.root);
      if (roots.length) note = roots[nearestIndex(roots.map((c) => c.pitch), wanted)];
    }
    if (!note) continue;
    step.notes[note.string] = note.fret;
    const before = i > 0 ? steps[i - 1] : null;
    const joined = before !== null && previous !== null && before.notes[previous.string] === previous.fret
      && previous.string === note.string && Math.abs(note.fret - previous.fret) >= 1 && Math.abs(note.fret - previous.fret) <= 3;
    if (joined && rng() < technique * 0.58) {
      step.tech[note.string] = rng() < 0.28 ? 's' : note.fret > previous!.fret ? 'h' : 'p';
    }
    const bendPc = mod12(note.pc + 2);
    if ((style === 'blues' || style === 'rock') && lengths[i] >= 1 && note.fret > 0 && step.tech[note.string] === 'none'
      && scale.includes(bendPc) && chordNotes(stepChord).includes(bendPc) && rng() < technique * 0.36) {
      step.tech[note.string] = 'b';
    }
    Object.assign(step, tab30StepDynamics(i, lengths[i], energy, expression.emotion, rng));
    const played = { pitch: note.pitch, fret: note.fret, string: note.string };
    previous = played;
    history.push(note.pitch);
    notes.push(played);
    barPitches[i] = note.pitch;
  }
  if (bar === 0) {
    plan.memory = barPitches;
    const rootChord = barChord && !k33IsRest(barChord) ? barChord : firstRealChord(chords);
    plan.root = rootChord && !k33IsRest(rootChord) ? (rootChord as Chord).root : null;
  }
  return { steps, notes };
}

export interface GeneratedSolo {
  steps: TabStep[];
  plan: MotifPlan;
}

/** Every bar in turn, each over all the notes before it; null when some bar has no playable note. */
export function tab27BuildSolo(settings: SoloSettings, expression: SoloExpression, rng: Rng): GeneratedSolo | null {
  const plan = tab29NewMotif(settings, rng);
  const steps: TabStep[] = [];
  const notes: PlayedNote[] = [];
  for (let bar = 0; bar < settings.bars; bar++) {
    const built = tab28BuildBar(settings, bar, notes, plan, expression, rng);
    if (!built) return null;
    steps.push(...built.steps);
    notes.push(...built.notes);
  }
  return { steps, plan };
}

/** The sounding notes of some steps, step by step and from string 0 up within a step. */
export function playedNotes(steps: readonly TabStep[], capo: number): PlayedNote[] {
  return steps.flatMap((step) => step.notes.flatMap((fret, string) =>
    fret === null ? [] : [{ pitch: TAB26_OPEN_MIDI[string] + fret + capo, fret, string }]));
}

/** The pitch of the lowest sounding string of a step, null when it is silent. */
export function lowestPitch(step: TabStep | undefined, capo: number): number | null {
  const string = step?.notes.findIndex((fret) => fret !== null) ?? -1;
  return string < 0 ? null : TAB26_OPEN_MIDI[string] + (step!.notes[string] as number) + capo;
}

/** New steps for bar `bar`, trying up to 12 times not to end on the next bar's first pitch. */
export function tab28RebuildBar(
  settings: SoloSettings, steps: readonly TabStep[], bar: number, plan: MotifPlan, expression: SoloExpression, rng: Rng,
): TabStep[] | null {
  const earlier = playedNotes(steps.slice(0, 4 * bar), settings.capo);
  const avoid = lowestPitch(steps[4 * bar + 4], settings.capo);
  let proposal: TabStep[] | null = null;
  for (let attempt = 0; attempt < 12; attempt++) {
    const built = tab28BuildBar(settings, bar, earlier, plan, expression, rng);
    if (!built) continue;
    proposal = built.steps;
    const lastSounding = [...built.steps].reverse().find((step) => step.notes.some((fret) => fret !== null));
    if (avoid === null || lowestPitch(lastSounding, settings.capo) !== avoid) break;
  }
  return proposal;
}
