// The workshop selector: one panel shown at a time, and what each hidden workshop must stop.
import { byId } from '../core/dom';
import { registerEnter } from '../core/workspace-hooks';
import { k487Render, k487Stop } from './jam-view';
import { k486Render, k486ScrollToShape, k486StopAll } from './pentatonic-view';
import { K488_PANELS, type K488Workshop } from './workshop-panels';
import { k485Render, k485StopMic } from './workshop-view';

export { k488WorkshopVisible } from './workshop-panels';

const BUTTONS: Record<K488Workshop, string> = { lab: 'k488SelectLab', penta: 'k488SelectPenta', jam: 'k488SelectJam' };

export let k488CurrentWorkshop: K488Workshop = 'lab';

const asWorkshop = (raw: unknown): K488Workshop => (raw === 'penta' || raw === 'jam' ? raw : 'lab');

/** Shows the chosen workshop's panel and marks its button. */
function markWorkshop(chosen: K488Workshop): void {
  k488CurrentWorkshop = chosen;
  for (const which of Object.keys(K488_PANELS) as K488Workshop[]) {
    const on = which === chosen;
    const panel = byId(K488_PANELS[which]);
    if (panel) panel.hidden = !on;
    const button = byId(BUTTONS[which]);
    button?.setAttribute('aria-pressed', String(on));
    button?.classList.toggle('primary', on);
  }
}

export function k488SelectWorkshop(workshop: unknown, stop = true): void {
  const chosen = asWorkshop(workshop);
  if (stop) {
    if (chosen !== 'lab') k485StopMic();
    if (chosen !== 'penta') k486StopAll();
    if (chosen !== 'jam') k487Stop();
  }
  markWorkshop(chosen);
  if (chosen === 'lab') k485Render();
  if (chosen === 'jam') k487Render();
  if (chosen === 'penta') {
    k486Render();
    requestAnimationFrame(k486ScrollToShape);
  }
}

export function k488Setup(): void {
  for (const which of Object.keys(BUTTONS) as K488Workshop[]) {
    byId(BUTTONS[which])?.addEventListener('click', () => k488SelectWorkshop(which));
  }
  // The chosen workshop is drawn on every entry, the others when chosen.
  registerEnter('advanced', () => k488SelectWorkshop(k488CurrentWorkshop, false));
  markWorkshop(k488CurrentWorkshop);
}
