// Boot steps that gather several features, each in its fixed place: setupVonka11 runs the capo
// selector, the navigation buttons and the lessons, then shows home; setupVonka22 runs the transpose
// buttons, ear training and quick access.
import { wireTransposeButtons } from '../composer/composer-setup';
import { k492SetupCapo } from './capo-panel';
import { showWorkspace, wireNavButtons } from './navigation';
import { quick22Setup } from './quick-access';

export function setupVonka11(): void {
  k492SetupCapo();
  wireNavButtons();
  // The page always starts on home, whatever was shown last.
  showWorkspace('home');
}

export function setupVonka22(): void {
  wireTransposeButtons();
  quick22Setup();
}
