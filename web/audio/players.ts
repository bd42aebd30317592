// Every player registers how it stops; the global stop ends them all, so quitting, navigation and
// starting another player never leave sound running.
import { closePlaybackContexts } from './contexts';
import { capoChanging } from '../theory/capo';

const stops: (() => void)[] = [];

export function registerPlayerStop(fn: () => void): void {
  stops.push(fn);
}

/** Ends every registered player, then closes every playback context (the shared one included). */
export function stop(): void {
  for (const fn of stops) {
    try {
      fn();
    } catch (error) {
      console.error(error);
    }
  }
  closePlaybackContexts();
}

capoChanging.add(stop);
