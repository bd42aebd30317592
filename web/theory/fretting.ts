// Which finger goes where: the index barres the lowest fret when nothing rings open, across
// neighbouring played strings only, then the other fingers in fret order, one per string or, when
// the hand runs short, one across the strings of a fret. Never more than four, never one on two frets.
import type { Barre, FingerInfo } from './mini-neck';

const FINGERS = 4;

interface Fretted {
  fret: number;
  string: number;
}

/** Strings next to each other that are all played (a barre cannot press a muted string). */
function playedRuns(shape: readonly (number | null)[]): number[][] {
  const runs: number[][] = [[]];
  shape.forEach((fret, string) => (fret === null ? runs.push([]) : runs[runs.length - 1].push(string)));
  return runs.filter((run) => run.length);
}

/** The index's barre over the run holding the most strings of the lowest fret (the bass side on a tie). */
function indexBarre(shape: readonly (number | null)[], lowest: number, atLowest: number[]): Barre | null {
  if (shape.includes(0) || atLowest.length < 2) return null;
  let best: number[] = [];
  for (const run of playedRuns(shape)) {
    const held = atLowest.filter((string) => run.includes(string));
    if (held.length > best.length) best = held;
  }
  return best.length >= 2 ? { fret: lowest, first: Math.min(...best), last: Math.max(...best) } : null;
}

/**
 * Strings of one fret that one finger can lie across: neighbours, or with only strings fretted higher
 * between them (pressed by the next fingers), as the ring finger lies across x 3 5 5 5 3.
 */
function sameFretGroups(shape: readonly (number | null)[], rest: Fretted[]): Fretted[][] {
  const groups: Fretted[][] = [];
  for (const f of rest) {
    const group = groups[groups.length - 1];
    const previous = group?.[group.length - 1];
    const between = previous ? shape.slice(previous.string + 1, f.string) : [];
    if (previous?.fret === f.fret && between.every((fret) => fret !== null && fret > f.fret)) group.push(f);
    else groups.push([f]);
  }
  return groups;
}

/**
 * Fingers and barre of a shape such that a hand can hold it: each finger on one fret, fingers rising
 * with the frets, at most four; null when the shape needs more fingers than that. A finger of its own
 * for each string where the hand has enough, else one finger across the strings of a fret.
 */
export function fretting(shape: readonly (number | null)[]): FingerInfo | null {
  const fingers: (number | null)[] = shape.map(() => null);
  const fretted: Fretted[] = shape.flatMap((fret, string) => (fret !== null && fret > 0 ? [{ fret, string }] : []));
  if (!fretted.length) return { fingers, barre: null };
  const lowest = Math.min(...fretted.map((f) => f.fret));
  const atLowest = fretted.filter((f) => f.fret === lowest).map((f) => f.string);
  const barre = indexBarre(shape, lowest, atLowest);
  const barred = (f: Fretted) => barre !== null && f.fret === lowest && f.string >= barre.first && f.string <= barre.last;
  const rest = fretted.filter((f) => !barred(f)).sort((a, b) => a.fret - b.fret || a.string - b.string);
  const first = barre ? 2 : 1;
  const free = FINGERS - first + 1;
  const groups = rest.length <= free ? rest.map((f) => [f]) : sameFretGroups(shape, rest);
  if (groups.length > free) return null;
  for (const f of fretted) if (barred(f)) fingers[f.string] = 1;
  groups.forEach((group, i) => group.forEach((f) => (fingers[f.string] = first + i)));
  return { fingers, barre };
}
