// The left sidebar: collapse to icons on wide screens, accordion groups, and its foot buttons.
import './chrome.css';
import { byId } from '../core/dom';
import { cleanFlag } from '../core/flag-cleaner';
import { closeDrawer, drawerChanged, drawerOpen, isNarrow, openDrawer, wireDrawer } from '../core/drawer';
import { wireTargetLinks } from '../core/navigation';
import { quick22Open } from './quick-access';
import { readFlag, registerCleaner, writeFlag } from '../core/storage';

export const SIDEBAR_COLLAPSED_KEY = 'vonka46.sidebarCollapsed';

registerCleaner(SIDEBAR_COLLAPSED_KEY, cleanFlag);

let collapsed = readFlag(SIDEBAR_COLLAPSED_KEY, false);

function syncToggles(): void {
  const side = byId('k46SideCollapse');
  if (side) {
    side.textContent = collapsed ? '»' : '«';
    side.setAttribute('aria-label', collapsed ? 'Déployer la barre latérale' : 'Rétracter la barre latérale');
    side.setAttribute('aria-expanded', String(!collapsed));
  }
  byId('k46TopToggle')?.setAttribute('aria-expanded', String(isNarrow() ? drawerOpen() : !collapsed));
}

// With only icons showing, each link keeps its name as a tooltip.
function applyCollapsed(): void {
  document.body.classList.toggle('k46-collapsed', collapsed);
  for (const link of document.querySelectorAll<HTMLElement>('#k46Sidebar .k46-link')) {
    const name = link.querySelector('.k46-text')?.firstChild?.textContent?.trim() ?? '';
    if (collapsed) link.title = name;
    else link.removeAttribute('title');
  }
}

function setCollapsed(value: boolean): void {
  collapsed = value;
  applyCollapsed();
  writeFlag(SIDEBAR_COLLAPSED_KEY, collapsed);
  syncToggles();
}

function groups(): HTMLDetailsElement[] {
  return [...document.querySelectorAll<HTMLDetailsElement>('#k46Sidebar details.k46-group')];
}

function openAlone(group: HTMLDetailsElement | null): void {
  for (const other of groups()) other.open = other === group;
}

// Summaries never toggle natively: the sidebar decides, so exactly one group (or none) is open.
function onSummary(event: Event): void {
  event.preventDefault();
  const group = (event.currentTarget as HTMLElement).parentElement as HTMLDetailsElement;
  if (collapsed && !isNarrow()) {
    setCollapsed(false);
    openAlone(group);
  } else {
    openAlone(group.open ? null : group);
  }
}

function wireGroups(): void {
  for (const group of groups()) {
    const summary = group.querySelector('summary');
    if (!summary) continue;
    summary.title = `${summary.textContent?.trim() ?? ''} — ouvrir les outils`;
    summary.addEventListener('click', onSummary);
  }
}

export function k46Setup(): void {
  applyCollapsed();
  syncToggles();
  wireGroups();
  wireDrawer();
  drawerChanged.add(syncToggles);
  byId('k46SideCollapse')?.addEventListener('click', () => setCollapsed(!collapsed));
  byId('k46TopToggle')?.addEventListener('click', () => {
    if (!isNarrow()) setCollapsed(!collapsed);
    else if (drawerOpen()) closeDrawer(true);
    else openDrawer();
  });
  byId('k46Shortcuts')?.addEventListener('click', () => {
    closeDrawer(true);
    quick22Open();
  });
  byId('k46Quit')?.addEventListener('click', () => byId('quit')?.click());
  document.querySelector('[data-ui25-dock="more"]')?.addEventListener('click', openDrawer);
  wireTargetLinks();
}
