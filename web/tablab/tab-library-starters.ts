// The three starter riffs: sixteen half-beat steps, one note at most per step.
import { tab26Blank, tab26EmptyStep, type Riff } from '../theory/tab-model';

type Note = [string: number, fret: number] | null;

interface Starter {
  label: string;
  name: string;
  bpm: number;
  notes: Note[];
}

const _ = null;

export const TAB26_PRESETS: Record<string, Starter> = {
  blank: { label: 'Grille vierge', name: '', bpm: 88, notes: [] },
  rock: {
    label: 'Riff rock en Mi', name: 'Rock en Mi', bpm: 96,
    notes: [[0, 0], [0, 3], [0, 5], [0, 3], [1, 2], [1, 0], [0, 3], [0, 0], [0, 0], [0, 3], [0, 5], [1, 2], [1, 0], [0, 3], [0, 0], _],
  },
  blues: {
    label: 'Petite phrase blues', name: 'Phrase blues en La', bpm: 86,
    notes: [[1, 0], [1, 3], [1, 4], [2, 2], [2, 4], [3, 2], [2, 4], [2, 2], [1, 3], [1, 0], _, [1, 0], [1, 3], [2, 2], [1, 0], _],
  },
  arp: {
    label: 'Arpège en La mineur', name: 'Arpège en La mineur', bpm: 78,
    notes: [[1, 0], [2, 2], [3, 2], [4, 1], [5, 0], [4, 1], [3, 2], [2, 2], [1, 0], [2, 2], [3, 2], [4, 1], [5, 0], [4, 1], [3, 2], [2, 2]],
  },
};

/** The starter's riff; an unknown key gives the blank riff. */
export function tab26PresetRiff(key: string): Riff {
  const starter = Object.hasOwn(TAB26_PRESETS, key) ? TAB26_PRESETS[key] : undefined;
  if (!starter || starter.notes.length === 0) return tab26Blank();
  return {
    name: starter.name,
    bpm: starter.bpm,
    steps: starter.notes.map((note) => {
      const step = tab26EmptyStep();
      if (note) step.notes[note[0]] = note[1];
      return step;
    }),
  };
}

export function tab26HasNotes(riff: Riff): boolean {
  return riff.steps.some((step) => step.notes.some((fret) => fret !== null));
}
