// The workshop selector: one panel shown at a time, and what each hidden workshop must stop.
import { byId } from '../shell/dom';
import { registerEnter } from '../shell/workspace-hooks';
import { K488_PANELS, workshopShown, type K488Workshop } from './workshop-panels';
import { k485Render, k485StopMic } from './workshop-view';
const BUTTONS: Record<K488Workshop, string> = { lab: 'k488SelectLab', penta: 'k488SelectPenta', jam: 'k488SelectJam' };

export let k488CurrentWorkshop: K488Workshop = 'lab';

const asWorkshop = (raw: unknown): K488Workshop => (raw === 'penta' || raw === 'jam' ? raw : 'lab');

/** The pentatonic and jam workshops check this before every timed step and every pitch. */
export function k488WorkshopVisible(which: string): boolean {
  return workshopShown(which === 'jam' ? 'jam' : 'penta');
}

export function k488SelectWorkshop(workshop: unknown, stop = true): void {
  const chosen = asWorkshop(workshop);
  // The pentatonic and jam workshops are not part of this build: they have nothing to stop yet.
  if (stop && chosen !== 'lab') k485StopMic();
  k488CurrentWorkshop = chosen;
  for (const which of Object.keys(K488_PANELS) as K488Workshop[]) {
    const on = which === chosen;
    const panel = byId(K488_PANELS[which]);
    if (panel) panel.hidden = !on;
    const button = byId(BUTTONS[which]);
    button?.setAttribute('aria-pressed', String(on));
    button?.classList.toggle('primary', on);
  }
  if (chosen === 'lab') k485Render();
}

export function k488Setup(): void {
  for (const which of Object.keys(BUTTONS) as K488Workshop[]) {
    byId(BUTTONS[which])?.addEventListener('click', () => k488SelectWorkshop(which));
  }
  registerEnter('advanced', () => k488SelectWorkshop(k488CurrentWorkshop, false));
  k488SelectWorkshop(k488CurrentWorkshop, false);
}
