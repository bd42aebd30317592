// Boot steps that gather several features, each in its fixed place: setupVonka11 runs the capo
// selector, the navigation buttons and the lessons, then shows home; setupVonka22 runs the transpose
// buttons, ear training and quick access; k49Setup runs the chord searches and favourites, then the
// settings page.
import { wireTransposeButtons } from '../composer/composer-setup';
import { setupLessons } from '../learning/learn-setup';
import { setupEar22 } from '../practice/ear-view';
import { k49Setup as k49SearchSetup } from '../reference/reference-view';
import { k492SetupCapo } from './capo-panel';
import { wireHomeSearch } from './home-search';
import { showWorkspace, wireNavButtons } from '../core/navigation';
import { quick22Setup } from './quick-access';
import { k412SetupSettings } from './settings';

export function setupVonka11(): void {
  k492SetupCapo();
  wireNavButtons();
  setupLessons();
  // The page always starts on home, whatever was shown last.
  showWorkspace('home');
}

export function setupVonka22(): void {
  wireTransposeButtons();
  setupEar22();
  quick22Setup();
}

export function k49Setup(): void {
  k49SearchSetup();
  wireHomeSearch();
  k412SetupSettings();
}
