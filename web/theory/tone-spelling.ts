// Notes spelled on letter names, as a teacher writes them: chord tones by interval from the root
// (C7 is Do Mi Sol Si♭, Si dim7 ends on La♭), scales one letter per degree (Sol mineur harmonique
// has Fa♯). Naming pitch classes by the key's sharp/flat rule alone cannot give these.
import { C } from '../core/config';
import { isQuality, type Chord } from './chords';
import { mode, tonic } from './key-state';
import { inNotation, k482English, rootNames } from './names';
import type { Notation } from './notation';
import { mod } from './pitch';

const LETTERS = 'CDEFGAB';
const NATURAL = [0, 2, 4, 5, 7, 9, 11];
const SYLLABLES = ['Do', 'Ré', 'Mi', 'Fa', 'Sol', 'La', 'Si'];
const SIGNS: Record<number, string> = { [-2]: '♭♭', [-1]: '♭', 1: '♯', 2: '♯♯' };

/** A note as written: its letter (0 = C … 6 = B) and the pitch class it sounds. */
export interface Spelling {
  letter: number;
  pc: number;
}

/** Sharps or flats carried by a spelling, from −5 to +6. */
function accidental(note: Spelling): number {
  const shift = mod(note.pc - NATURAL[note.letter]);
  return shift >= 6 ? shift - 12 : shift;
}

/** A letter name such as "C#", "Bb" or "E" (the configuration's short names). */
export function fromLetterName(name: string): Spelling {
  const letter = LETTERS.indexOf(name[0]);
  let pc = NATURAL[letter];
  for (const sign of name.slice(1)) pc += sign === '#' ? 1 : sign === 'b' ? -1 : 0;
  return { letter, pc: mod(pc) };
}

/** The note `steps` letters and `semitones` above another. */
function above(from: Spelling, steps: number, semitones: number): Spelling {
  return { letter: (from.letter + steps) % 7, pc: mod(from.pc + semitones) };
}

/** French or letter name, or both, with ♯ and ♭ signs: La♭ (A♭). */
export function spelledName(note: Spelling, notation?: Notation): string {
  const sign = SIGNS[accidental(note)] ?? '';
  return inNotation(SYLLABLES[note.letter] + sign, LETTERS[note.letter] + sign, notation);
}

/** Letter steps above the root of each formula offset: stacked thirds, ninths read as seconds. */
const OFFSET_STEPS: Record<number, number> = { 0: 0, 1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 4, 7: 4, 8: 4, 9: 5, 10: 6, 11: 6, 13: 1, 14: 1 };
/** Where a quality reads an offset otherwise: the diminished seventh is a ♭♭7, not a sixth. */
const QUALITY_STEPS: Record<string, Record<number, number>> = { dim7: { 9: 6 } };

function offsetSteps(quality: string, offset: number): number {
  const own = Object.hasOwn(QUALITY_STEPS, quality) ? QUALITY_STEPS[quality] : {};
  return Object.hasOwn(own, offset) ? own[offset] : OFFSET_STEPS[offset] ?? 0;
}

function chordRoot(chord: Chord): Spelling {
  return fromLetterName(rootNames(chord)[1]);
}

/** The chord's tones, root first, in the order of its formula, each pitch class once. */
function chordTones(chord: Chord): Spelling[] {
  if (!isQuality(chord.quality)) return [];
  const root = chordRoot(chord);
  const tones: Spelling[] = [];
  for (const offset of C.formulas[chord.quality]) {
    const tone = above(root, offsetSteps(chord.quality, offset), offset);
    if (!tones.some((known) => known.pc === tone.pc)) tones.push(tone);
  }
  return tones;
}

export function chordToneNames(chord: Chord): string[] {
  return chordTones(chord).map((tone) => spelledName(tone));
}

/**
 * A pitch class named as this chord spells it: its own tones by interval, any other note with the
 * root's kind of accidental (Si♭ majeur: Si, Do, Ré, Si♭).
 */
export function noteOfChord(chord: Chord, pc: number): string {
  const tone = chordTones(chord).find((known) => known.pc === mod(pc));
  if (tone) return spelledName(tone);
  const rootSign = accidental(chordRoot(chord));
  const letterName =
    rootSign < 0 ? C.shortFlat[mod(pc)] : rootSign > 0 ? C.shortSharp[mod(pc)] : rootNames({ root: pc, quality: chord.quality })[1];
  return spelledName(fromLetterName(letterName));
}

/** Letter steps of a scale's degrees: one letter each for seven notes, else by interval (the blues ♭5 shares the 5's letter). */
function scaleLetterSteps(steps: readonly number[]): number[] {
  return steps.length === 7 ? steps.map((_, i) => i) : steps.map((step) => (step === 6 ? 4 : step === 8 ? 5 : OFFSET_STEPS[step]));
}

/** A scale spelled from a written tonic. */
function spelledScale(tonic: Spelling, steps: readonly number[]): Spelling[] {
  const letters = scaleLetterSteps(steps);
  return steps.map((step, i) => above(tonic, letters[i], step));
}

const accidentalCount = (notes: Spelling[]) => notes.reduce((sum, note) => sum + Math.abs(accidental(note)), 0);

/**
 * A scale on its own (not the page's key), from the tonic's spelling that needs the fewer
 * accidentals: Si♭ majeur rather than La♯ majeur; on a tie the key's rule decides.
 */
export function plainestScale(root: number, steps: readonly number[]): Spelling[] {
  const tonic = fromLetterName(rootNames({ root, quality: 'maj' })[1]);
  const byKey = spelledScale(tonic, steps);
  const other = spelledScale(fromLetterName((accidental(tonic) < 0 ? C.shortSharp : C.shortFlat)[mod(root)]), steps);
  return accidentalCount(other) < accidentalCount(byKey) ? other : byKey;
}

/** The page's key scale as written: its tonic named by the key's rule, then one letter per degree. */
export function keyScaleNames(): string[] {
  return spelledScale(fromLetterName(k482English(tonic)), C.scaleSteps[mode]).map((note) => spelledName(note));
}
