// The progress panel and the drill records.
import { masteredCount } from '../learning/public';
import { LESSON_COUNT } from '../theory/lessons';
import { byId, el, fill, statusLine } from '../core/dom';
import { practiceData } from './practice-store';
import { historyLines, NO_HISTORY, practiceStats } from './practice-stats';

export function renderPracticeStats(): void {
  const stats = practiceStats(practiceData, masteredCount(), LESSON_COUNT);
  statusLine('progressSessions')(stats.sessions);
  statusLine('progressMinutes')(stats.minutes);
  statusLine('progressChords')(stats.chords);
  statusLine('drillBest')(stats.best);
  statusLine('drillBestBpm')(stats.bestBpm);
  const list = byId('practiceHistory');
  if (!list) return;
  const lines = historyLines(practiceData);
  fill(list, lines.length ? lines.map((line) => el('li', { text: line })) : [el('li', { class: 'muted', text: NO_HISTORY })]);
}
