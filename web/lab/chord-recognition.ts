// Naming a fingering: every root and every chord formula whose pitch-class set equals the shape's.
import { C } from '../core/config';
import type { Chord } from '../theory/chords';
import { mod } from '../theory/pitch';
import { LAB_STRINGS } from './lab-tables';

const PREFERRED = ['maj', 'min', '7', 'm7', 'maj7', 'sus2', 'sus4', 'dim', 'aug', '6', 'm6', 'add9'];

/** Sounding MIDI notes, low string first: open string + capo + fret. */
export function labSounding(shape: readonly (number | null)[], capo: number): number[] {
  return shape.flatMap((fret, s) => (fret === null ? [] : [LAB_STRINGS[s] + capo + fret]));
}

const pcSet = (notes: readonly number[]) => [...new Set(notes.map(mod))].sort((a, b) => a - b);
const sameSet = (a: number[], b: number[]) => a.length === b.length && a.every((v, i) => v === b[i]);
const rank = (quality: string) => {
  const at = PREFERRED.indexOf(quality);
  return at < 0 ? PREFERRED.length : at;
};

/** Matches, those rooted on the bass first, then by the usual quality order; empty below two pitch classes. */
export function labRecognize(shape: readonly (number | null)[], capo: number): Chord[] {
  const sounding = labSounding(shape, capo);
  const heard = pcSet(sounding);
  if (heard.length < 2) return [];
  const bass = mod(sounding[0]);
  const matches: Chord[] = [];
  for (let root = 0; root < 12; root++) {
    for (const [quality, formula] of Object.entries(C.formulas)) {
      if (sameSet(pcSet(formula.map((step) => root + step)), heard)) matches.push({ root, quality });
    }
  }
  // Array sort is stable: ties keep the trial order.
  return matches.sort((a, b) => Number(b.root === bass) - Number(a.root === bass) || rank(a.quality) - rank(b.quality));
}

/** The builder's reading of a shape, with `name` naming a chord in the page's notation. */
export function labBuilderText(shape: readonly (number | null)[], capo: number, name: (chord: Chord) => string): string {
  const sounding = labSounding(shape, capo);
  const notes = sounding.map((midi) => C.shortSharp[mod(midi)]).join(' · ');
  if (pcSet(sounding).length < 2) return 'Sélectionne au moins deux notes pour commencer.';
  const [first] = labRecognize(shape, capo);
  if (!first) return `Notes : ${notes} · Pas de correspondance exacte dans les 23 familles.`;
  const bass = mod(sounding[0]);
  const slash = bass === first.root ? '' : ` / ${C.shortSharp[bass]}`;
  return `Accord reconnu : ${name(first)}${slash} · Notes : ${notes}`;
}
