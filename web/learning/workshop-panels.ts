// Which workshop panel is on screen: the workshops listen and step only while theirs is.
import { byId } from '../core/dom';
import { registerStop, type StopSlot } from '../core/workspace-hooks';
import { workspaceShown } from '../core/navigation';

export type K488Workshop = 'lab' | 'penta' | 'jam';

export const K488_PANELS: Record<K488Workshop, string> = { lab: 'k485Workshop', penta: 'k486Master', jam: 'k487Jam' };

/** True when the page is visible, the workspace shown and that workshop's panel shown. */
export function workshopShown(which: K488Workshop): boolean {
  return document.visibilityState === 'visible'
    && workspaceShown('advanced')
    && byId(K488_PANELS[which])?.hidden === false;
}

/** The pentatonic and jam workshops check this before every timed step and every pitch. */
export function k488WorkshopVisible(which: string): boolean {
  return workshopShown(which === 'jam' ? 'jam' : 'penta');
}

/** A workshop falls silent when its workspace is left, the page hidden or unloaded. */
export function stopWhenLeft(slot: StopSlot, stop: () => void): void {
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) stop();
  });
  window.addEventListener('pagehide', () => stop());
  registerStop(slot, stop);
}
