// The Tab Lab page's keeping side: starters, the riff library, riff files, the printed sheet, the
// Solo Workshop's variants and phrases, and the page's two jump buttons.
import './tab-files.css';
import { byId } from '../core/dom';
import { openEntry } from '../core/navigation';
import { tab26FilesSetup } from './tab-files-view';
import { selectedCell } from './tab-grid';
import { tabExchangeSetup } from './tab-exchange-view';
import { tab26LibrarySetup } from './tab-library-view';
import { tab31VariantsSetup } from './solo-variants-view';
import { tab31ReadPhrases } from './tab-phrases-store';
import { tab31DrawPhrases, tab31PhrasesSetup } from './tab-phrases-view';
import { tab27Print } from './tab-print-view';
import { tab31TabsSetup } from './tab-workshop-tabs';

/** Brings `target` to the top of the view and puts the keyboard focus on `focus` there. */
function jumpTo(target: Element | null, focus: HTMLElement | null | undefined): void {
  target?.scrollIntoView({ block: 'start' });
  focus?.focus({ preventScroll: true });
}

export function k498TabSetup(): void {
  byId('tab26ShowEditor')?.addEventListener('click', () => jumpTo(document.querySelector('.tab26-bench'), selectedCell()));
  byId('tab31OpenWorkshop')?.addEventListener('click', () =>
    jumpTo(byId('tab31Frame'), byId('tab31Frame')?.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]')));
  tab26LibrarySetup();
  tab26FilesSetup();
  tabExchangeSetup();
  for (const id of ['tab27Print', 'tab27PrintTips']) byId(id)?.addEventListener('click', tab27Print);
  byId('tab26GoNeck')?.addEventListener('click', () => openEntry('lab', 'neck'));
  tab31ReadPhrases();
  tab31VariantsSetup();
  tab31PhrasesSetup();
  tab31TabsSetup((tab) => {
    if (tab === 'phrases') tab31DrawPhrases();
  });
}
