// What other features may ask of the coach: a drill on a pair of lesson chords, and its figures.
import { practiceStats, type PracticeStats } from './practice-stats';
import { practiceData } from './practice-store';

export { drillPair, presetDrill } from './practice-view';

/** The practice figures: minutes played and best tempos, with how many of the lessons are mastered. */
export function practiceTotals(mastered: number, lessons: number): PracticeStats {
  return practiceStats(practiceData, mastered, lessons);
}
