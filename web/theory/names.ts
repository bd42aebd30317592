// Note and chord names in the current notation, sharps or flats as the key decides.
import { C } from '../shell/config';
import { k33IsRest, type ChordOrRest } from './chords';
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

export function k482ChordName(chord: ChordOrRest, notation: Notation = k482Notation): string {
  if (k33IsRest(chord)) return 'Silence';
  const suffix = Object.hasOwn(C.suffix, chord.quality) ? C.suffix[chord.quality] : '';
  const french = k482French(chord.root) + suffix;
  const english = k482English(chord.root) + suffix;
  return inNotation(french, english, notation, `${french} · ${english}`);
}

export function chordName(chord: ChordOrRest): string {
  return k482ChordName(chord);
}
