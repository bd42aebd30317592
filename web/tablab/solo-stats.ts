// What a riff's notes look like to the hand: the statistics line and the frets used, bar by bar.
import { TAB26_OPEN_MIDI, type TabStep } from '../theory/tab-model';

export function tab28StatsLine(steps: readonly TabStep[]): string {
  const pitches = steps.flatMap((step) => {
    const string = step.notes.findIndex((fret) => fret !== null);
    return string < 0 ? [] : [TAB26_OPEN_MIDI[string] + (step.notes[string] as number)];
  });
  const repeats = pitches.filter((pitch, i) => i > 0 && pitch === pitches[i - 1]).length;
  const frets = steps.flatMap((step) => step.notes.filter((fret): fret is number => fret !== null));
  const strings = new Set(steps.flatMap((step) => step.notes.flatMap((fret, s) => (fret === null ? [] : [s]))));
  const low = frets.length ? Math.min(...frets) : 0;
  const high = frets.length ? Math.max(...frets) : 0;
  return `♫ ${pitches.length} notes · ${new Set(pitches).size} hauteurs · ${repeats} répétition consécutive · cases ${low} à ${high}`
    + ` sur ${strings.size} corde(s) · ${Math.ceil(steps.length / 16)} phrase(s). Les positions de la main évoluent avec la mélodie.`;
}

export interface FretMap {
  low: number;
  high: number;
  distinct: number;
  /** Frets 0 to 14, true where played. */
  hits: boolean[];
  /** "M2 : 4–8" for each group of four steps that holds a note. */
  groups: string[];
}

export function tab302FretMap(steps: readonly TabStep[]): FretMap | null {
  const fretsOf = (list: readonly TabStep[]) => list.flatMap((step) => step.notes.filter((fret): fret is number => fret !== null));
  const frets = fretsOf(steps);
  if (!frets.length) return null;
  const used = new Set(frets);
  const groups: string[] = [];
  for (let start = 0; start < steps.length; start += 4) {
    const inGroup = fretsOf(steps.slice(start, start + 4));
    if (inGroup.length) groups.push('M' + (start / 4 + 1) + ' : ' + Math.min(...inGroup) + '–' + Math.max(...inGroup));
  }
  return {
    low: Math.min(...frets),
    high: Math.max(...frets),
    distinct: used.size,
    hits: Array.from({ length: 15 }, (_, fret) => used.has(fret)),
    groups,
  };
}
