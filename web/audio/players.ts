// Every player registers how it stops; the global stop ends them all, so quitting, navigation and
// starting another player never leave sound running.
import { capoChanging } from '../theory/capo';
import { closeSharedContext } from './context';

const stops: (() => void)[] = [];

export function registerPlayerStop(fn: () => void): void {
  stops.push(fn);
}

/** Ends every registered player, then closes the shared context. */
export function stop(): void {
  for (const fn of stops) {
    try {
      fn();
    } catch (error) {
      console.error(error);
    }
  }
  closeSharedContext();
}

capoChanging.add(stop);
