// Note and chord names in the current notation, sharps or flats as the key decides.
import { C } from '../core/config';
import { k33IsRest, type Chord, type ChordOrRest } from './chords';
import { useFlat } from './key-state';
import { k482Notation, type Notation } from './notation';
import { mod } from './pitch';

export function k482French(pc: number): string {
  return (useFlat() ? C.noteFlat : C.noteSharp)[mod(pc)];
}

export function k482English(pc: number): string {
  return (useFlat() ? C.shortFlat : C.shortSharp)[mod(pc)];
}

export const short: (pc: number) => string = k482English;

/** Picks the French form, the letter form, or both (by default as "Fa♯ (F#)"). */
export function inNotation(
  french: string,
  english: string,
  notation: Notation = k482Notation,
  both = `${french} (${english})`,
): string {
  return notation === 'en' ? english : notation === 'fr' ? french : both;
}

export function names(pc: number): string {
  return inNotation(k482French(pc), k482English(pc));
}

/** A chord's root, French and letter names: with a flat when the chord says so, else as the key decides. */
export function rootNames(chord: Chord): [french: string, english: string] {
  const flat = chord.flat === true || useFlat();
  const pc = mod(chord.root);
  return [(flat ? C.noteFlat : C.noteSharp)[pc], (flat ? C.shortFlat : C.shortSharp)[pc]];
}

export function k482ChordName(chord: ChordOrRest, notation: Notation = k482Notation): string {
  if (k33IsRest(chord)) return 'Silence';
  const suffix = Object.hasOwn(C.suffix, chord.quality) ? C.suffix[chord.quality] : '';
  const [frenchRoot, englishRoot] = rootNames(chord);
  const french = frenchRoot + suffix;
  const english = englishRoot + suffix;
  return inNotation(french, english, notation, `${french} · ${english}`);
}

export function chordName(chord: ChordOrRest): string {
  return k482ChordName(chord);
}
