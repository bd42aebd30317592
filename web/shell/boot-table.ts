// The boot order, in one place. Steps 2 to 5 run inside init(); the post-init setups run after it.
import { vonkaOutputSetup } from '../audio/output';
import { wireQuit } from './quit';

export type Setup = readonly [name: string, run: () => void];

export const BOOT_SETUPS: Setup[] = [
  ['wireQuit', wireQuit],
];

export const POST_INIT_SETUPS: Setup[] = [
  ['vonkaOutputSetup', vonkaOutputSetup],
];
