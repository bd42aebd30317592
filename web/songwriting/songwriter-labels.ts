// Reading a chord back from a label: the French name in the key's spelling, the letter names with
// sharps or flats, and the "Lam · Am" form that the page writes with both notations.
import { C } from '../shell/config';
import type { ChordOrRest } from '../theory/chords';
import { useFlat } from '../theory/key-state';

const RESTS = new Set(['silence', 'pause', 'rest', '𝄽']);

function normalise(label: string): string {
  return label.toLocaleLowerCase('fr').replace(/\s+/g, '').replace(/♯/g, '#').replace(/♭/g, 'b');
}

function readOne(label: string): (ChordOrRest & { beats?: number }) | null {
  const wanted = normalise(label);
  if (!wanted) return null;
  if (RESTS.has(wanted)) return { rest: true, beats: 4 };
  const french = useFlat() ? C.noteFlat : C.noteSharp;
  const qualities = Object.keys(C.formulas);
  for (let root = 0; root < 12; root++) {
    for (const quality of qualities) {
      const suffix = C.suffix[quality] ?? '';
      const names = [french[root], C.shortSharp[root], C.shortFlat[root]];
      if (names.some((name) => normalise(name + suffix) === wanted)) return { root, quality };
    }
  }
  return null;
}

/** The chord a label names, a 4-beat rest for "Silence", or null. */
export function swChordFromLabel(label: unknown): (ChordOrRest & { beats?: number }) | null {
  if (typeof label !== 'string') return null;
  for (const side of label.split('·')) {
    const chord = readOne(side);
    if (chord) return chord;
  }
  return null;
}
