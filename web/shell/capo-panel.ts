// The capo tab and its panel in the header. The value itself lives in the theory's capo module.
import './capo-panel.css';
import { projectCapoLoaded } from '../composer/public';
import { byId } from '../core/dom';
import {
  capo, capoBootHint, capoHint, capoLastActive, capoLoadHint, capoPanelRefresh, setCapo,
} from '../theory/capo';

// The hint keeps its start-up wording until the capo first changes.
let shownCapo = capo;

function panel(): HTMLElement | null {
  return byId('k492CapoPanel');
}

function setPanelOpen(open: boolean, focusTab = false): void {
  const node = panel();
  const tab = byId('k492CapoTab');
  if (!node || !tab) return;
  node.hidden = !open;
  tab.setAttribute('aria-expanded', String(open));
  if (focusTab) tab.focus();
}

function render(): void {
  const on = capo > 0;
  const tab = byId('k492CapoTab');
  if (tab) {
    tab.classList.toggle('k492-active', on);
    tab.setAttribute('aria-label', on
      ? `Capo case ${capo} : capodastre actif, ouvrir les réglages`
      : 'Capo Off : capodastre désactivé, ouvrir les réglages');
  }
  const value = byId('k492CapoValue');
  if (value) value.textContent = on ? `Case ${capo}` : 'Off';
  const power = byId('k492CapoPower');
  if (power) {
    power.textContent = on ? 'Désactiver le capodastre' : 'Activer le capodastre';
    power.setAttribute('aria-pressed', String(on));
  }
  const select = byId<HTMLSelectElement>('capoSelect');
  if (select) select.value = String(capo);
  if (capo !== shownCapo) {
    shownCapo = capo;
    showHint(capoHint(capo));
  }
}

function showHint(text: string): void {
  const hint = byId('capoHint');
  if (hint) hint.textContent = text;
}

export function k492SetupCapo(): void {
  showHint(capoBootHint(capo));
  capoPanelRefresh.add(render);
  projectCapoLoaded.add((loaded) => showHint(capoLoadHint(loaded)));
  render();
  byId('k492CapoTab')?.addEventListener('click', () => setPanelOpen(panel()?.hidden === true));
  byId('k492CapoClose')?.addEventListener('click', () => setPanelOpen(false, true));
  byId('k492CapoPower')?.addEventListener('click', () => setCapo(capo > 0 ? 0 : capoLastActive()));
  byId('capoMinus')?.addEventListener('click', () => setCapo(capo - 1));
  byId('capoPlus')?.addEventListener('click', () => setCapo(capo + 1));
  byId('capoReset')?.addEventListener('click', () => setCapo(0));
  byId('capoSelect')?.addEventListener('change', (event) => setCapo((event.target as HTMLSelectElement).value));
  document.addEventListener('pointerdown', (event) => {
    if (panel()?.hidden === false && !byId('k492Capo')?.contains(event.target as Node)) setPanelOpen(false);
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && panel()?.hidden === false) setPanelOpen(false, true);
  });
}
