// Reading chord names typed by the user, in French or letter form, and the page's own "Lam · Am".
import type { Chord } from './chords';
import { mod } from './pitch';

/** Lower case without accents: "Ré" and "re" compare equal. */
export function plainText(text: string): string {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// French syllables first, so that "do" is never read as D followed by "o".
const ROOT_TOKENS: readonly [string, number][] = [
  ['do', 0], ['re', 2], ['mi', 4], ['fa', 5], ['sol', 7], ['la', 9], ['si', 11],
  ['c', 0], ['d', 2], ['e', 4], ['f', 5], ['g', 7], ['a', 9], ['b', 11],
];

const SUFFIX_QUALITIES: Record<string, string> = {
  '': 'maj', majeur: 'maj', major: 'maj', maj: 'maj',
  m: 'min', min: 'min', mineur: 'min', minor: 'min',
  7: '7', '7e': '7',
  m7: 'm7', min7: 'm7', mineur7: 'm7',
  maj7: 'maj7', majeur7: 'maj7',
  sus2: 'sus2',
  sus4: 'sus4',
  add9: 'add9', 9: 'add9',
  5: '5',
};

/** The root at the start of a name and what follows it; null when no note begins the text. */
export function k49NoteRoot(text: string): { root: number; suffix: string } | null {
  const clean = plainText(String(text).trim())
    .replace(/♯/g, '#')
    .replace(/♭/g, 'b')
    .replace(/\s*diese/g, '#')
    .replace(/\s*bemol/g, 'b');
  const token = ROOT_TOKENS.find(([name]) => clean.startsWith(name));
  if (!token) return null;
  const [name, natural] = token;
  let root = natural;
  let rest = clean.slice(name.length);
  if (rest[0] === '#' || rest[0] === 'b') {
    root += rest[0] === '#' ? 1 : -1;
    rest = rest.slice(1);
  }
  return { root: mod(root), suffix: rest.replace(/^[\s.-]+/, '').replace(/\s+/g, '') };
}

function parseOne(text: string): Chord | null {
  const note = k49NoteRoot(text);
  if (!note || !Object.hasOwn(SUFFIX_QUALITIES, note.suffix)) return null;
  return { root: note.root, quality: SUFFIX_QUALITIES[note.suffix] };
}

/** The page writes "Lam · Am" in the `both` notation: either side names the chord. */
export function nameSides(text: string): string[] {
  return String(text).split('·').map((side) => side.trim()).filter(Boolean);
}

/** A chord from its name (Lam, la mineur, A minor, Fa♯m7, fa dièse m7, Si bémol, Lam · Am), or null. */
export function k49ParseChord(text: string): Chord | null {
  for (const side of nameSides(text)) {
    const chord = parseOne(side);
    if (chord) return chord;
  }
  return null;
}
