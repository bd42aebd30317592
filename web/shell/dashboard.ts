// The home page's dashboard: the figures, the continue and resume buttons, the journal, and the boot step
// that wires them and the shortcuts with the file buttons before finishing a pending backup restore.
import './dashboard.css';
import { backupSaid, finishPendingRestore, wireProjectFiles } from '../composer/public';
import { labFavoriteCount } from '../lab/public';
import { masteredCount } from '../learning/public';
import { LESSON_COUNT } from '../theory/lessons';
import { practiceTotals } from '../practice/public';
import { backupStatus } from './backup-lines';
import { continueTarget } from './continue-target';
import { dash21Resume, lastSongText, storedLibrary } from './dashboard-library';
import { wireDashboardShortcuts } from './dashboard-shortcuts';
import { byId } from '../core/dom';
import { readJournal, renderJournal, wireJournal } from './journal-view';
import { openEntry, showWorkspace } from '../core/navigation';
import { readRaw } from '../core/storage';
import { registerEnter } from '../core/workspace-hooks';
import { LAST_WORKSPACE_KEY } from '../core/workspace-table';

function setText(id: string, text: string): void {
  const node = byId(id);
  if (node) node.textContent = text;
}

function renderFigures(songs: number): void {
  const mastered = masteredCount();
  setText('dash21Learn', `${mastered} / ${LESSON_COUNT}`);
  setText('dash21Time', `${practiceTotals(mastered, LESSON_COUNT).minutes} min`);
  setText('dash21Songs', String(songs));
  setText('dash21Favs', String(labFavoriteCount()));
}

export function dash21Refresh(): void {
  const continueButton = byId('dash21Continue');
  if (!continueButton) return;
  continueButton.textContent = continueTarget(readRaw(LAST_WORKSPACE_KEY)).text;
  const library = storedLibrary();
  renderFigures(library.length);
  setText('dash21LastSong', lastSongText(library[0]));
  const resume = byId<HTMLButtonElement>('dash21Resume');
  if (resume) resume.disabled = library.length === 0;
  renderJournal();
}

export function dash21Continue(): void {
  const { where } = continueTarget(readRaw(LAST_WORKSPACE_KEY));
  if (where === 'coach' || where === 'master') openEntry(where);
  else showWorkspace(where);
}

export function setupVonka21(): void {
  readJournal();
  byId('dash21Continue')?.addEventListener('click', dash21Continue);
  byId('dash21Resume')?.addEventListener('click', () => {
    if (dash21Resume(backupStatus)) showWorkspace('writer');
  });
  wireJournal();
  wireDashboardShortcuts();
  registerEnter('home', dash21Refresh);
  dash21Refresh();
  backupSaid.add(backupStatus);
  wireProjectFiles();
  // A restore's outcome is told inside the backup fold.
  if (finishPendingRestore()) {
    const details = byId<HTMLDetailsElement>('dash21Details');
    if (details) details.open = true;
  }
}
