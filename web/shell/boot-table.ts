// The boot order, in one place. Steps 2 to 5 run inside init(); the post-init setups run after it.
import { vonkaOutputSetup } from '../audio/output';
import { setupCountIn } from '../audio/count-in';
import { setupRhythm } from '../audio/rhythm-panel';
import { setupSoundStudio } from '../audio/sound-studio';
import { realSetupUi } from '../audio/sample-banks-panel';
import { fillLibrarySelectors, wireLibraryControls } from '../views/library-selectors';
import { k484Setup } from '../views/neck-tools';
import { k47Setup } from '../reference/public';
import { live45Setup } from '../tuner/public';
import { tab26Setup } from '../tablab/public';
import { k498TabSetup } from '../tablab/public';
import { tunerSetup } from '../tuner/public';
import { setupGuitarLab } from '../lab/public';
import { setupCoach } from '../composer/public';
import { setupPractice } from '../practice/public';
import { master24Setup } from '../practice/public';
import { k23Setup } from '../practice/public';
import { academySetup } from '../learning/public';
import { k488Setup } from '../learning/public';
import { k485Setup } from '../learning/public';
import { k486Setup } from '../learning/public';
import { k487Setup } from '../learning/public';
import { k499SongsSetup } from '../learning/public';
import { k410Setup } from '../learning/public';
import { swInitialize } from '../songwriting/public';
import { arr32Setup } from '../songwriting/public';
import {
  fillComposerSelectors, k497ComposerSetup, renderComposer, wireComposer,
} from '../composer/public';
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
