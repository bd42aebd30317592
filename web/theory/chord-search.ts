// Chord search shared by the reference, the home page and the composer's quick add.
import { C } from '../shell/config';
import { qualityOrder, type Chord } from './chords';
import { k49ParseChord, nameSides, plainText } from './chord-parser';
import { chordName, k482ChordName } from './names';

export const MAX_MATCHES = 18;

/** A search result's name, in the current notation. */
export const k49ChordFormat = (chord: Chord): string => chordName(chord);

/** What a search text is compared with: French name, letter name and family, without accents. */
export function searchLabel(chord: Chord): string {
  return plainText(`${k482ChordName(chord, 'fr')} ${k482ChordName(chord, 'en')} ${C.qualityLabels[chord.quality] ?? ''}`);
}

function labelMatches(needle: string): Chord[] {
  const found: Chord[] = [];
  const qualities = qualityOrder();
  for (let root = 0; root < 12 && found.length < MAX_MATCHES; root++) {
    for (const quality of qualities) {
      const chord = { root, quality };
      if (searchLabel(chord).includes(needle)) found.push(chord);
      if (found.length === MAX_MATCHES) break;
    }
  }
  return found;
}

/** A chord name gives that chord alone; other texts are looked for in every chord's label. */
export function k49ChordMatches(text: string): Chord[] {
  const trimmed = String(text ?? '').trim();
  if (!trimmed) return [];
  const parsed = k49ParseChord(trimmed.toLowerCase());
  if (parsed) return [parsed];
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
