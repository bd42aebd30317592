// Reading a chord back from a label: the French name in the key's spelling, the letter names with
// sharps or flats, and the "Lam · Am" form that the page writes with both notations.
import { C } from '../core/config';
import type { ChordOrRest } from '../theory/chords';
import { useFlat } from '../theory/key-state';

const RESTS = new Set(['silence', 'pause', 'rest', '𝄽']);

function normalise(label: string): string {
  return label.toLocaleLowerCase('fr').replace(/\s+/g, '').replace(/♯/g, '#').replace(/♭/g, 'b');
}

/** Every name the key's spelling reads, normalised, to its chord; built once per spelling and theory data. */
let table: { flat: boolean; config: typeof C; names: Map<string, ChordOrRest> } | null = null;

function names(): Map<string, ChordOrRest> {
  const flat = useFlat();
  if (table?.flat === flat && table.config === C) return table.names;
  const french = flat ? C.noteFlat : C.noteSharp;
  const found = new Map<string, ChordOrRest>();
  // The first chord to claim a name keeps it.
  for (let root = 0; root < 12; root++) {
    for (const quality of Object.keys(C.formulas)) {
      const suffix = C.suffix[quality] ?? '';
      for (const name of [french[root], C.shortSharp[root], C.shortFlat[root]]) {
        const key = normalise(name + suffix);
        if (!found.has(key)) found.set(key, { root, quality });
      }
    }
  }
  table = { flat, config: C, names: found };
  return found;
}

function readOne(label: string): (ChordOrRest & { beats?: number }) | null {
  const wanted = normalise(label);
  if (!wanted) return null;
  if (RESTS.has(wanted)) return { rest: true, beats: 4 };
  const chord = names().get(wanted);
  return chord ? { ...chord } : null;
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
