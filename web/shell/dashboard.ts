// The home page's dashboard: the continue and resume buttons, the journal, and the boot step that
// wires them with the file buttons before finishing a pending backup restore.
import './dashboard.css';
import { backupStatus, finishPendingRestore } from '../composer/backup-actions';
import { wireProjectFiles } from '../composer/project-files';
import { continueTarget } from './continue-target';
import { dash21Resume, firstLibraryEntry, lastSongText } from './dashboard-library';
import { byId } from './dom';
import { readJournal, renderJournal, wireJournal } from './journal-view';
import { openEntry, showWorkspace } from './navigation';
import { readRaw } from './storage';
import { registerEnter } from './workspace-hooks';
import { LAST_WORKSPACE_KEY } from './workspace-table';

function renderResume(): void {
  const entry = firstLibraryEntry();
  const line = byId('dash21LastSong');
  const button = byId<HTMLButtonElement>('dash21Resume');
  // Shown only once the library holds a project: its owner is the one to invite the user to fill it.
  if (line) {
    line.hidden = !entry;
    line.textContent = entry ? lastSongText(entry) : '';
  }
  if (button) button.hidden = button.disabled = !entry;
}

export function dash21Refresh(): void {
  const continueButton = byId('dash21Continue');
  if (!continueButton) return;
  continueButton.textContent = continueTarget(readRaw(LAST_WORKSPACE_KEY)).text;
  renderResume();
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
  registerEnter('home', dash21Refresh);
  dash21Refresh();
  wireProjectFiles();
  finishPendingRestore();
}
