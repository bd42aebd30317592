// The Tab Lab page's keeping side: starters, the riff library, riff files, the printed sheet, phrases.
import './tab-files.css';
import { byId } from '../shell/dom';
import { tab26FilesSetup } from './tab-files-view';
import { tab26LibrarySetup } from './tab-library-view';
import { tab31ReadPhrases } from './tab-phrases-store';
import { tab27Print } from './tab-print-view';

export function k498TabSetup(): void {
  tab26LibrarySetup();
  tab26FilesSetup();
  for (const id of ['tab27Print', 'tab27PrintTips']) byId(id)?.addEventListener('click', tab27Print);
  tab31ReadPhrases();
}
