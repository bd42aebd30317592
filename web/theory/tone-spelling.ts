// Chord tones as a player reads them. Diminished chords are spelled in thirds on letter names
// (Si, Ré, Fa, La♭), which pitch-class naming alone cannot give.
import { chordNotes, type Chord } from './chords';
import { inNotation, k482English, names } from './names';
import { mod } from './pitch';

const LETTERS = 'CDEFGAB';
const NATURAL = [0, 2, 4, 5, 7, 9, 11];
const SYLLABLES = ['Do', 'Ré', 'Mi', 'Fa', 'Sol', 'La', 'Si'];
const SIGNS: Record<number, string> = { [-2]: '♭♭', [-1]: '♭', 1: '♯', 2: '♯♯' };

/** (letter step above the root letter, alteration against the major scale) */
const DIM: [number, number][] = [[0, 0], [2, -1], [4, -1]];
const RECIPES: Record<string, [number, number][]> = {
  dim: DIM,
  m7b5: [...DIM, [6, -1]],
  dim7: [...DIM, [6, -2]],
};

function spelled(chord: Chord, recipe: [number, number][]): string[] {
  const rootName = k482English(chord.root);
  const rootLetter = LETTERS.indexOf(rootName[0]);
  let rootPc = NATURAL[rootLetter];
  for (const sign of rootName.slice(1)) rootPc += sign === '#' ? 1 : sign === 'b' ? -1 : 0;
  return recipe.map(([step, alteration]) => {
    const letter = (rootLetter + step) % 7;
    let accidental = mod(rootPc + NATURAL[step] + alteration - NATURAL[letter]);
    if (accidental >= 6) accidental -= 12;
    const sign = SIGNS[accidental] ?? '';
    return inNotation(SYLLABLES[letter] + sign, LETTERS[letter] + sign);
  });
}

export function chordToneNames(chord: Chord): string[] {
  const recipe = Object.hasOwn(RECIPES, chord.quality) ? RECIPES[chord.quality] : null;
  return recipe ? spelled(chord, recipe) : chordNotes(chord).map(names);
}
