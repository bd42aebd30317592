// The Guitar Lab workspace: its setup, its tabs and the redraws it follows.
import './lab.css';
import { byId } from '../core/dom';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { showWorkspace } from '../core/navigation';
import { isShown } from '../core/shown-draws';
import { registerEnter, registerEntry } from '../core/workspace-hooks';
import { fillNoteOptions, fillOptions } from '../views/note-options';
import { renderBuilder, wireBuilder } from './builder-view';
import { rebuildIdea, renderIdea, wireInspiration } from './inspiration-view';
import { LAB_MOODS, LAB_SCALES, LAB_TABS, type LabTab } from './lab-tables';
import { labLoadStored, labReplaced } from './lab-store';
import { k23ScaleSetup } from './scale-run-view';
import { renderLibrary, wireLibrary } from './library-view';
import { renderNeck, wireNeck } from './neck-view';
import { analyzeSong, wireSongs } from './songs-view';

const PAGES: Record<LabTab, string> = {
  neck: 'labPageNeck', chord: 'labPageChord', compose: 'labPageCompose', practice: 'labPagePractice', library: 'labPageLibrary',
};
const RENDER: Record<LabTab, () => void> = {
  neck: renderNeck, chord: renderBuilder, compose: renderIdea, practice: analyzeSong, library: renderLibrary,
};

let current: LabTab = 'neck';

const isTab = (name: unknown): name is LabTab => LAB_TABS.includes(name as LabTab);

function markTab(name: string): void {
  current = isTab(name) ? name : 'neck';
  for (const tab of LAB_TABS) {
    const page = byId(PAGES[tab]);
    if (page) page.hidden = tab !== current;
  }
  for (const button of document.querySelectorAll<HTMLElement>('[data-lab-tab]')) {
    const selected = button.dataset.labTab === current;
    button.setAttribute('aria-selected', String(selected));
    button.tabIndex = selected ? 0 : -1;
  }
}

export function labSelectTab(name: string): void {
  markTab(name);
  RENDER[current]();
}

/** Redraws every view that shows names or positions. */
export function labUpdate(): void {
  renderNeck();
  renderBuilder();
  renderIdea();
  renderLibrary();
}

function onTabKey(event: KeyboardEvent): void {
  const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
  if (!step) return;
  event.preventDefault();
  const at = LAB_TABS.indexOf(current);
  labSelectTab(LAB_TABS[(at + step + LAB_TABS.length) % LAB_TABS.length]);
  document.querySelector<HTMLElement>(`[data-lab-tab="${current}"]`)?.focus();
}

function fillSelectors(): void {
  for (const id of ['labKey', 'labComposeKey']) fillNoteOptions(id);
  fillOptions('labScale', Object.entries(LAB_SCALES).map(([value, { label }]) => [value, label]));
  fillOptions('labMood', Object.entries(LAB_MOODS).map(([value, { label }]) => [value, label]));
}

/** Shows the lab on `tab`, or on the tab last chosen. */
function openLab(tab?: string): void {
  showWorkspace('lab');
  labSelectTab(tab ?? current);
}

export function setupGuitarLab(): void {
  fillSelectors();
  wireNeck();
  wireBuilder(openLab);
  wireInspiration();
  wireSongs(openLab);
  wireLibrary();
  for (const button of document.querySelectorAll<HTMLElement>('[data-lab-tab]')) {
    button.addEventListener('click', () => labSelectTab(button.dataset.labTab ?? 'neck'));
    button.addEventListener('keydown', onTabKey);
  }
  labLoadStored();
  rebuildIdea();
  labReplaced.add(() => {
    rebuildIdea();
    labUpdate();
  });
  notationRedraw.add(labUpdate);
  capoRedraw.add(labUpdate);
  registerEntry('lab', openLab);
  registerEnter('lab', () => labSelectTab(current));
  // Every showing of the lab draws its tab (above): a hidden lab only marks the first one.
  if (isShown('lab')) labSelectTab('neck');
  else markTab('neck');
  k23ScaleSetup();
}
