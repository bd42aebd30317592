// The Solo Workshop's three pages behind one tab row (arrow keys move between the tabs).
import { byId } from '../core/dom';
import { tab31Refresh } from './tab-workshop';

const TABS = [['edit', 'Edit'], ['variants', 'Variants'], ['phrases', 'Phrases']] as const;
export type WorkshopTab = (typeof TABS)[number][0];

let shown: (tab: WorkshopTab) => void = () => undefined;

function markTab(tab: WorkshopTab): void {
  for (const [name, suffix] of TABS) {
    const button = byId('tab31Tab' + suffix);
    const page = byId('tab31Page' + suffix);
    button?.setAttribute('aria-selected', String(name === tab));
    if (button) button.tabIndex = name === tab ? 0 : -1;
    if (page) page.hidden = name !== tab;
  }
}

export function tab31SelectTab(tab: WorkshopTab): void {
  markTab(tab);
  shown(tab);
  tab31Refresh();
}

function onKey(event: KeyboardEvent): void {
  const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
  const at = TABS.findIndex(([name]) => name === (event.currentTarget as HTMLElement).dataset.tab31Tab);
  if (!step || at < 0) return;
  event.preventDefault();
  const [next, suffix] = TABS[(at + step + TABS.length) % TABS.length];
  tab31SelectTab(next);
  byId('tab31Tab' + suffix)?.focus();
}

/** `onShow` runs each time a page is chosen (the phrase list redraws there). */
export function tab31TabsSetup(onShow: (tab: WorkshopTab) => void): void {
  shown = onShow;
  for (const [name, suffix] of TABS) {
    const button = byId('tab31Tab' + suffix);
    button?.addEventListener('click', () => tab31SelectTab(name));
    button?.addEventListener('keydown', onKey);
  }
  // The first page's neck is drawn with the grid, on Tab Lab's first showing.
  markTab('edit');
}
