// Chord search shared by the reference, the home page and the composer's quick add.
import { C } from '../core/config';
import { qualityOrder, type Chord } from './chords';
import { k49ParseChord, nameSides, plainText, qualitiesBeginning, typedRoot } from './chord-parser';
import { chordName, k482ChordName } from './names';

export const MAX_MATCHES = 18;

/** A search result's name, in the current notation. */
export const k49ChordFormat = (chord: Chord): string => chordName(chord);

/** What a search text is compared with: French name, letter name and family, without accents. */
export function searchLabel(chord: Chord): string {
  return plainText(`${k482ChordName(chord, 'fr')} ${k482ChordName(chord, 'en')} ${C.qualityLabels[chord.quality] ?? ''}`);
}

/** Root by root: each root's first match, then each root's second, and so on, so that a short list reaches every root. */
function rootByRoot(matches: Chord[][]): Chord[] {
  const found: Chord[] = [];
  for (let round = 0; found.length < MAX_MATCHES && matches.some((list) => list.length > round); round++) {
    for (const list of matches) if (round < list.length && found.length < MAX_MATCHES) found.push(list[round]);
  }
  return found;
}

function labelMatches(needle: string): Chord[] {
  const qualities = qualityOrder();
  return rootByRoot(
    Array.from({ length: 12 }, (_, root) =>
      qualities.map((quality) => ({ root, quality })).filter((chord) => searchLabel(chord).includes(needle)),
    ),
  );
}

/** A name being typed after a root ("Do sept", "Lami", "Bbm7") keeps to that root, whatever other names contain. */
function rootMatches(text: string): Chord[] {
  const typed = typedRoot(text);
  if (!typed || !typed.suffix) return [];
  const wanted = qualitiesBeginning(typed.suffix, C.qualityLabels);
  const flat = typed.flat ? { flat: true } : {};
  return qualityOrder()
    .filter((quality) => wanted.has(quality))
    .slice(0, MAX_MATCHES)
    .map((quality) => ({ root: typed.root, quality, ...flat }));
}

/** A chord name gives that chord alone; other texts are looked for in every chord's label. */
export function k49ChordMatches(text: string): Chord[] {
  const trimmed = String(text ?? '').trim();
  if (!trimmed) return [];
  const parsed = k49ParseChord(trimmed);
  if (parsed) return [parsed];
  const ofRoot = rootMatches(trimmed);
  if (ofRoot.length) return ofRoot;
  const whole = labelMatches(plainText(trimmed));
  if (whole.length) return whole;
  // A name copied from the page in the `both` notation ("Sim7♭5 · Bm7♭5"): one side is enough.
  const sides = nameSides(trimmed);
  if (sides.length < 2) return whole;
  for (const side of sides) {
    const found = labelMatches(plainText(side));
    if (found.length) return found;
  }
  return [];
}
