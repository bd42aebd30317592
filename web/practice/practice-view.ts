// The practice center: setup, the entry from other workspaces, the navigation stops and the export.
import './practice.css';
import { fileDownload } from '../core/file-download';
import { lessonDone } from '../learning/public';
import { LESSONS } from '../theory/lessons';
import { byId, statusLine } from '../core/dom';
import { showWorkspace } from '../core/navigation';
import { registerEntry, registerStop } from '../core/workspace-hooks';
import { drillNames, drillRun, finishDrill, wireDrill } from './drill-view';
import { metroActive, metroStop, wireMetronome } from './metronome-view';
import { practiceExportPayload } from './practice-log';
import { practiceData } from './practice-store';
import { renderPracticeSteps, wireSession } from './session-view';
import { renderPracticeStats } from './stats-view';

export const PRACTICE_EXPORT_FILE = 'vonka_suivi_entrainement.json';

export function showCoach(): void {
  showWorkspace('coach');
  renderPracticeStats();
  renderPracticeSteps();
}

/** Another feature's two lessons (indexes into the lessons) as the drill's pair, shown in the coach with a hint. */
/** Sets the drill's two chords (lesson indices) without leaving the page shown. */
export function presetDrill(first: number, second: number): void {
  for (const [id, index] of [['drillChordA', first], ['drillChordB', second]] as const) {
    const select = byId<HTMLSelectElement>(id);
    if (select) select.value = String(index);
  }
  drillNames();
}

export function drillPair(first: number, second: number, hint: string): void {
  presetDrill(first, second);
  showCoach();
  statusLine('drillHint')(hint);
}

export function practiceExport(): void {
  const mastered = LESSONS.map((_, i) => i).filter(lessonDone);
  const payload = practiceExportPayload(practiceData, mastered, new Date());
  fileDownload(PRACTICE_EXPORT_FILE, JSON.stringify(payload, null, 2), 'application/json');
}

export function setupPractice(): void {
  wireMetronome();
  wireDrill();
  wireSession();
  byId('practiceExport')?.addEventListener('click', practiceExport);
  renderPracticeStats();
  registerEntry('coach', showCoach);
  registerStop('drill', () => {
    if (drillRun) finishDrill(true);
  });
  registerStop('metronome', () => {
    if (metroActive()) metroStop();
  });
}
