// Playable positions of a chord, built from the shape tables and checked against the chord's real notes.
import { C, type Config, type Shape } from '../core/config';
import { capo, capoRoot } from './capo';
import { chordNotes, isQuality, type Chord } from './chords';
import { fretting } from './fretting';
import { chordTuning, mod } from './pitch';

export interface Position {
  readonly shape: readonly (number | null)[];
  readonly label: string;
  /** Lowest and highest fretted fret (0 when nothing is fretted). */
  readonly lowest: number;
  readonly highest: number;
  readonly span: number;
  /** At least one string sounds at the capo (or open). */
  readonly open: boolean;
}

export const MAX_POSITIONS = 4;
/** The highest fret of a common guitar neck; a position above it cannot be played. */
export const LAST_FRET = 22;

/** Sounding pitch classes of a shape with the current capo, distinct and ascending. */
export function shapeSoundNotes(shape: readonly (number | null)[]): number[] {
  const notes = shape.flatMap((fret, string) => (fret === null ? [] : [mod(chordTuning[string] + fret + capo)]));
  return [...new Set(notes)].sort((a, b) => a - b);
}

const isFret = (fret: unknown) => Number.isInteger(fret) && (fret as number) >= 0;

/** Every chord tone sounds and nothing else does; doubled tones are fine, omitted ones are not. */
export function validShape(chord: Chord, shape: readonly (number | null)[]): boolean {
  if (!Array.isArray(shape) || shape.length !== 6) return false;
  if (!shape.some((fret) => fret !== null) || !shape.every((fret) => fret === null || isFret(fret))) return false;
  const sounding = shapeSoundNotes(shape);
  const notes = chordNotes(chord);
  return sounding.length === notes.length && sounding.every((pc, i) => pc === notes[i]);
}

export function shapeText(shape: readonly (number | null)[]): string {
  return shape.map((fret) => (fret === null ? 'x' : String(fret))).join('-');
}

function position(shape: Shape, label: string): Position {
  const fretted = shape.filter((fret): fret is number => fret !== null && fret > 0);
  const lowest = fretted.length ? Math.min(...fretted) : 0;
  const highest = fretted.length ? Math.max(...fretted) : 0;
  const span = highest - lowest;
  return Object.freeze({ shape: Object.freeze(shape), label, lowest, highest, span, open: shape.includes(0) });
}

const moved = (template: Shape, n: number): Shape => template.map((fret) => (fret === null ? null : fret + n));

/** Movable forms: the table, the pitch class of the template's root at the nut, and the label. */
const FORMS: [keyof Pick<Config, 'eShapes' | 'aShapes'>, number, string][] = [
  ['eShapes', 4, 'Forme de Mi'],
  ['aShapes', 9, 'Forme de La'],
];

function candidates(w: number, quality: string): [Shape, string][] {
  const list: [Shape, string][] = [];
  if (w === 2 && quality === 'sus2') list.push([[null, null, 0, 2, 3, 0], 'Ouverte · Ré sus2']);
  if (w === 11 && quality === 'maj') list.push([[null, 2, 4, 4, 4, null], 'B majeur · sans barré']);
  const open = `${w}:${quality}`;
  // A hand-made shape where no string rings open (Fa 1 3 3 2 1 1) is a barre: the forms below name it so.
  if (Object.hasOwn(C.openShapes, open) && C.openShapes[open].includes(0)) list.push([[...C.openShapes[open]], 'Ouverte']);
  for (const [table, nutRoot, name] of FORMS) {
    if (!Object.hasOwn(C[table], quality)) continue;
    const n = mod(w - nutRoot);
    list.push([moved(C[table][quality], n), `${name}${n === 0 ? ' ouverte' : ' · barré'}`]);
  }
  return list;
}

/** A hand can hold it (see `fretting`) and it stays on the neck. */
function playable(shape: Shape): boolean {
  return fretting(shape) !== null && Math.max(...shape.map((fret) => fret ?? 0)) + capo <= LAST_FRET;
}

function generate(chord: Chord): readonly Position[] {
  const seen = new Set<string>();
  const found: Position[] = [];
  for (const [shape, label] of candidates(capoRoot(chord), chord.quality)) {
    const text = shapeText(shape);
    if (seen.has(text) || !validShape(chord, shape) || !playable(shape)) continue;
    seen.add(text);
    found.push(position(shape, label));
  }
  // Array sort is stable: equals keep the generation order.
  found.sort((a, b) => Number(b.open) - Number(a.open) || a.highest - b.highest || a.span - b.span);
  return Object.freeze(found.slice(0, MAX_POSITIONS));
}

// Views ask for the same chords hundreds of times per redraw; positions depend only on the data,
// the sounding root, the quality and the capo.
const cache = new WeakMap<Config, Map<string, readonly Position[]>>();

/** Up to four verified positions, in display order; none for a rest or an unknown chord. */
export function voicingOptions(chord: Chord): readonly Position[] {
  if (!chord || !Number.isInteger(chord.root) || !isQuality(chord.quality)) return [];
  let byChord = cache.get(C);
  if (!byChord) cache.set(C, (byChord = new Map()));
  const key = `${mod(chord.root)}:${chord.quality}:${capo}`;
  let found = byChord.get(key);
  if (!found) byChord.set(key, (found = generate(chord)));
  return found;
}
