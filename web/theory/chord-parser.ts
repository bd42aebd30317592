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

/** Every spelling of every quality of the catalogue, written as typed after accents and spaces are dropped. */
const SUFFIX_QUALITIES: Record<string, string> = {
  '': 'maj', majeur: 'maj', major: 'maj', maj: 'maj',
  m: 'min', min: 'min', mineur: 'min', minor: 'min',
  dim: 'dim', '°': 'dim', diminue: 'dim',
  aug: 'aug', '+': 'aug', augmente: 'aug',
  sus2: 'sus2',
  sus4: 'sus4',
  5: '5',
  6: '6', maj6: '6', majeur6: '6',
  m6: 'm6', min6: 'm6', mineur6: 'm6',
  add9: 'add9', add2: 'add9',
  7: '7', '7e': '7', dom7: '7',
  maj7: 'maj7', majeur7: 'maj7', 'δ': 'maj7', 'δ7': 'maj7',
  m7: 'm7', min7: 'm7', mineur7: 'm7',
  'm(maj7)': 'mMaj7', mmaj7: 'mMaj7', minmaj7: 'mMaj7', 'min(maj7)': 'mMaj7', 'm(δ7)': 'mMaj7', 'mδ7': 'mMaj7',
  m7b5: 'm7b5', 'm7-5': 'm7b5', min7b5: 'm7b5', 'ø': 'm7b5', 'ø7': 'm7b5',
  dim7: 'dim7', '°7': 'dim7',
  aug7: 'aug7', '7#5': 'aug7', '+7': 'aug7', '7+5': 'aug7',
  'aug(maj7)': 'augMaj7', augmaj7: 'augMaj7', 'maj7#5': 'augMaj7', '+maj7': 'augMaj7', 'δ7#5': 'augMaj7',
  9: '9', '9e': '9', dom9: '9',
  m9: 'm9', min9: 'm9', mineur9: 'm9',
  maj9: 'maj9', majeur9: 'maj9', 'δ9': 'maj9',
  '7sus4': '7sus4', '7sus': '7sus4',
  '7b9': '7b9', '7-9': '7b9',
};

/** A capital M after the root means major in chord charts (CM7), where a small m means minor. */
const CAPITAL_SUFFIXES: Record<string, string> = { M: 'maj', M6: '6', M7: 'maj7', M9: 'maj9' };

/** A suffix as the table spells it: lower case, no accents, # and b for the signs. */
const suffixSpelling = (text: string): string => plainText(text).replace(/♯/g, '#').replace(/♭/g, 'b');

interface TypedName {
  root: number;
  /** The root was written with a flat (Si♭, Bb, Mi bémol). */
  flat: boolean;
  /** What follows the root, accents and spaces dropped, case kept. */
  suffix: string;
}

function readName(text: string): TypedName | null {
  const clean = String(text)
    .trim()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/♯/g, '#')
    .replace(/♭/g, 'b')
    .replace(/\s*diese/gi, '#')
    .replace(/\s*bemol/gi, 'b');
  const lower = clean.toLowerCase();
  const token = ROOT_TOKENS.find(([name]) => lower.startsWith(name));
  if (!token) return null;
  const [name, natural] = token;
  let root = natural;
  let rest = clean.slice(name.length);
  const sign = rest[0]?.toLowerCase();
  const flat = sign === 'b';
  if (sign === '#' || flat) {
    root += flat ? -1 : 1;
    rest = rest.slice(1);
  }
  // A whole name in capitals ("FA DIÈSE M7") says nothing by its case; a letter root (CM7) does.
  const caseCounts = name.length === 1 || clean !== clean.toUpperCase();
  const suffix = rest.replace(/^[\s.-]+/, '').replace(/\s+/g, '');
  return { root: mod(root), flat, suffix: caseCounts ? suffix : suffix.toLowerCase() };
}

/** The root at the start of a name and what follows it; null when no note begins the text. */
export function k49NoteRoot(text: string): { root: number; suffix: string } | null {
  const name = readName(text);
  return name && { root: name.root, suffix: name.suffix.toLowerCase() };
}

/** The quality a suffix names, or null. */
function suffixQuality(suffix: string): string | null {
  if (Object.hasOwn(CAPITAL_SUFFIXES, suffix)) return CAPITAL_SUFFIXES[suffix];
  const lower = suffix.toLowerCase();
  return Object.hasOwn(SUFFIX_QUALITIES, lower) ? SUFFIX_QUALITIES[lower] : null;
}

function parseOne(text: string): Chord | null {
  const name = readName(text);
  const quality = name && suffixQuality(name.suffix);
  if (!name || !quality) return null;
  return name.flat ? { root: name.root, quality, flat: true } : { root: name.root, quality };
}

/** Qualities one of whose spellings or label words begins with `prefix` (a suffix being typed: "mi", "sept"). */
export function qualitiesBeginning(prefix: string, labels: Record<string, string>): Set<string> {
  const found = new Set<string>();
  for (const [spelling, quality] of Object.entries(SUFFIX_QUALITIES)) if (spelling.startsWith(prefix)) found.add(quality);
  for (const [quality, label] of Object.entries(labels)) {
    if (plainText(label).split(/[\s/-]+/).some((word) => word.startsWith(prefix))) found.add(quality);
  }
  return found;
}

/** The root and the unfinished suffix of a text that starts with a note, for narrowing a search to that root. */
export function typedRoot(text: string): { root: number; flat: boolean; suffix: string } | null {
  const name = readName(text);
  return name && { root: name.root, flat: name.flat, suffix: suffixSpelling(name.suffix) };
}

/** The page writes "Lam · Am" in the `both` notation: either side names the chord. */
export function nameSides(text: string): string[] {
  return String(text).split('·').map((side) => side.trim()).filter(Boolean);
}

/** A chord from its name (Lam, la mineur, A minor, Fa♯m7, fa dièse m7, Si bémol, CM7, Bm7b5, Lam · Am), or null. */
export function k49ParseChord(text: string): Chord | null {
  for (const side of nameSides(text)) {
    const chord = parseOne(side);
    if (chord) return chord;
  }
  return null;
}
