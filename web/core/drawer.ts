// The sidebar as a drawer on narrow screens: open over a backdrop, closed by Escape, the backdrop,
// its close button, any navigation, or the window growing past the breakpoint.
import { byId } from './dom';
import { hookList } from './hooks';

const NARROW = '(max-width: 1000px)';
const OPEN_CLASS = 'k46-mobile-menu-open';

/** Evaluated at each use: the width can change at any time. */
export function isNarrow(): boolean {
  return window.matchMedia(NARROW).matches;
}

export function drawerOpen(): boolean {
  return document.body.classList.contains(OPEN_CLASS);
}

/** Buttons that open the drawer report whether it is open; on wide screens the toggle reports the sidebar. */
export const drawerChanged = hookList();

function setOpen(open: boolean): void {
  document.body.classList.toggle(OPEN_CLASS, open);
  const backdrop = byId('k46Backdrop');
  if (backdrop) backdrop.hidden = !open;
  byId('k46MobileMore')?.setAttribute('aria-expanded', String(open));
  drawerChanged.run();
}

export function openDrawer(): void {
  setOpen(true);
  byId('k46SideClose')?.focus();
}

/** `returnFocus` when the user dismissed the drawer itself, so the focus does not fall off the page. */
export function closeDrawer(returnFocus = false): void {
  if (!drawerOpen()) return;
  setOpen(false);
  if (returnFocus) byId('k46TopToggle')?.focus();
}

export function wireDrawer(): void {
  byId('k46SideClose')?.addEventListener('click', () => closeDrawer(true));
  byId('k46Backdrop')?.addEventListener('click', () => closeDrawer(true));
  byId('k46MobileMore')?.addEventListener('click', () => (drawerOpen() ? closeDrawer(true) : openDrawer()));
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && drawerOpen()) closeDrawer(true);
  });
  window.addEventListener('resize', () => {
    if (!isNarrow()) closeDrawer();
    drawerChanged.run();
  });
}
