// The boot order, in one place. Steps 2 to 5 run inside init(), then the post-init setups. A setup wires,
// reads what is stored and fills what other code reads at once; drawing into a hidden workspace waits for
// its first showing (shown-draws.ts).
import { vonkaOutputSetup } from '../audio/output';
import { setupCountIn } from '../audio/count-in';
import { setupRhythm } from '../audio/rhythm-panel';
import { setupSoundStudio } from '../audio/sound-studio';
import { realSetupUi } from '../audio/sample-banks-panel';
import { fillLibrarySelectors, wireLibraryControls } from '../composer/library-selectors';
import { k484Setup } from '../views/neck-tools';
import { k47Setup } from '../reference/reference-view';
import { live45Setup } from '../tuner/live-view';
import { tab26Setup } from '../tablab/tab-editor';
import { k498TabSetup } from '../tablab/tab-files-page';
import { tunerSetup } from '../tuner/tuner-view';
import { setupGuitarLab } from '../lab/lab-view';
import { setupCoach } from '../composer/coach-view';
import { setupPractice } from '../practice/practice-view';
import { master24Setup } from '../practice/master-view';
import { k23Setup } from '../practice/rhythm-trainer-view';
import { academySetup } from '../learning/academy-view';
import { k488Setup } from '../learning/workshop-selector';
import { k485Setup } from '../learning/workshop-view';
import { k486Setup } from '../learning/pentatonic-view';
import { k487Setup } from '../learning/jam-view';
import { k499SongsSetup } from '../learning/first-songs-view';
import { k410Setup } from '../learning/quick-session-view';
import { swInitialize } from '../songwriting/songwriter-view';
import { arr32Setup } from '../songwriting/arranger-view';
import {
  fillComposerSelectors, k497ComposerSetup, renderComposer, wireComposer,
} from '../composer/composer-setup';
import { k49Setup, setupVonka11, setupVonka22 } from './combined-setups';
import { setupVonka21 } from './dashboard';
import { ui25Setup } from './comfort';
import { k482SetupNotation, k49RefreshNotation } from './notation-setting';
import { wireQuit } from './quit';
import { wireSoundShortcut } from '../core/navigation';
import { k46Setup } from './sidebar';
import { skipLinkSetup } from './skip-link';

export type Setup = readonly [name: string, run: () => void];

export const BOOT_SETUPS: Setup[] = [
  ['fillComposerSelectors', fillComposerSelectors],
  ['fillLibrarySelectors', fillLibrarySelectors],
  ['renderComposer', renderComposer],
  ['wireComposer', wireComposer],
  ['wireLibraryControls', wireLibraryControls],
  ['wireSoundShortcut', wireSoundShortcut],
  ['wireQuit', wireQuit],
  ['setupVonka11', setupVonka11],
  ['setupCoach', setupCoach],
  ['setupRhythm', setupRhythm],
  ['setupPractice', setupPractice],
  ['swInitialize', swInitialize],
  ['setupSoundStudio', setupSoundStudio],
  ['realSetupUi', realSetupUi],
  ['tunerSetup', tunerSetup],
  ['live45Setup', live45Setup],
  ['setupGuitarLab', setupGuitarLab],
  ['setupVonka21', setupVonka21],
  ['setupVonka22', setupVonka22],
  ['k23Setup', k23Setup],
  ['master24Setup', master24Setup],
  ['tab26Setup', tab26Setup],
];

export const POST_INIT_SETUPS: Setup[] = [
  ['ui25Setup', ui25Setup],
  ['arr32Setup', arr32Setup],
  ['k46Setup', k46Setup],
  ['skipLinkSetup', skipLinkSetup],
  ['k47Setup', k47Setup],
  ['academySetup', academySetup],
  ['k482SetupNotation', k482SetupNotation],
  ['k484Setup', k484Setup],
  ['k485Setup', k485Setup],
  ['k486Setup', k486Setup],
  ['k487Setup', k487Setup],
  ['k488Setup', k488Setup],
  ['k49Setup', k49Setup],
  ['vonkaOutputSetup', vonkaOutputSetup],
  ['k497ComposerSetup', k497ComposerSetup],
  ['k498TabSetup', k498TabSetup],
  ['k499SongsSetup', k499SongsSetup],
  ['k410Setup', k410Setup],
  ['k49RefreshNotation', k49RefreshNotation],
  ['setupCountIn', setupCountIn],
];
