// The Tab Lab page's keeping side: starters, the riff library, riff files, the printed sheet, and the
// Solo Workshop's variants and phrases.
import './tab-files.css';
import { byId } from '../shell/dom';
import { openEntry } from '../shell/navigation';
import { tab26FilesSetup } from './tab-files-view';
import { tabExchangeSetup } from './tab-exchange-view';
import { tab26LibrarySetup } from './tab-library-view';
import { tab31VariantsSetup } from './solo-variants-view';
import { tab31ReadPhrases } from './tab-phrases-store';
import { tab31DrawPhrases, tab31PhrasesSetup } from './tab-phrases-view';
import { tab27Print } from './tab-print-view';
import { tab31TabsSetup } from './tab-workshop-tabs';

export function k498TabSetup(): void {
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
