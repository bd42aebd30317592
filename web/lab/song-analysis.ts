// "Mes chansons": the chords of the user's song, their summary and the pair of lessons for the drill.
import { k33IsRest, k33ValidEntry, type Chord } from '../theory/chords';

export const ANALYSIS_SHOWN = 12;
const PATH_CHORDS = 8;

/** The songwriter's chords in section order; the composer's when the sections hold none. */
export function labSongChords(sections: readonly { chords: readonly unknown[] }[], composer: readonly unknown[]): Chord[] {
  const pick = (list: readonly unknown[]): Chord[] =>
    list.filter((entry): entry is Chord => k33ValidEntry(entry) && !k33IsRest(entry)).map(({ root, quality }) => ({ root, quality }));
  const fromSong = sections.flatMap((section) => pick(section.chords));
  return fromSong.length ? fromSong : pick(composer);
}

export function distinctChords(chords: readonly Chord[]): Chord[] {
  const seen = new Set<string>();
  return chords.filter(({ root, quality }) => {
    const key = `${root}:${quality}`;
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

export function analysisSummary(all: number, uniques: number): string {
  return `${all} accords dans la grille · ${uniques} accords différents. Travail suggéré : 2 min par accord puis 3 min par transition.`;
}

export function practicePath(chords: readonly Chord[], name: (chord: Chord) => string): string {
  return `Commence lentement à 60 BPM : ${chords.slice(0, PATH_CHORDS).map(name).join(' → ')}. Change sur chaque premier temps, puis accélère progressivement.`;
}

/** Lesson indexes of the first two distinct song chords that have a lesson; fewer when they are missing. */
export function lessonPair(chords: readonly Chord[], lessons: readonly Chord[]): number[] {
  return distinctChords(chords)
    .map((chord) => lessons.findIndex((lesson) => lesson.root === chord.root && lesson.quality === chord.quality))
    .filter((index) => index >= 0)
    .slice(0, 2);
}
