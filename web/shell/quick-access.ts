// The quick-access dialog (Ctrl+K or ⌘K): a filtered list of destinations, keyboard-only friendly.
import './quick-access.css';
import { byId, cycleFocus, el, fill } from '../core/dom';
import { k46Go, openEntry, scrollToLater, smoothBehavior } from '../core/navigation';
import { QUICK22_ENTRIES, quick22Filter, type QuickEntry } from './quick-entries';

const PANEL_SCROLL_MS = 60;
const NO_RESULT = 'Aucun résultat. Essaie « accords », « chanson » ou « métronome ».';

let returnFocus: HTMLElement | null = null;

function overlay(): HTMLElement | null {
  return byId('quick22Overlay');
}

function quick22IsOpen(): boolean {
  const node = overlay();
  return !!node && !node.hidden;
}

// The welcome dialog and other modal dialogs keep the keyboard: quick access does not open over them.
function otherModalShown(): boolean {
  return [...document.querySelectorAll<HTMLElement>('[role="dialog"][aria-modal="true"]')]
    .some((dialog) => !overlay()?.contains(dialog) && dialog.checkVisibility());
}

function go(entry: QuickEntry): void {
  quick22Close();
  const { go } = entry;
  if ('target' in go) {
    k46Go(go.target);
    return;
  }
  openEntry(go.entry, go.option);
  if (go.scrollTo) scrollToLater(go.scrollTo, PANEL_SCROLL_MS, smoothBehavior());
}

function render(): void {
  const list = byId('quick22List');
  if (!list) return;
  const query = byId<HTMLInputElement>('quick22Search')?.value ?? '';
  const found = quick22Filter(QUICK22_ENTRIES, query);
  if (found.length === 0) {
    fill(list, [el('p', { class: 'quick22-empty', text: NO_RESULT })]);
    return;
  }
  fill(list, found.map((entry) =>
    el('button', { class: 'quick22-item', attrs: { type: 'button' }, on: { click: () => go(entry) } }, [
      el('strong', { text: entry.name }),
      el('span', { text: entry.hint }),
    ]),
  ));
}

export function quick22Open(): void {
  const node = overlay();
  if (!node || !node.hidden) return;
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  node.hidden = false;
  document.body.classList.add('quick22-lock');
  const search = byId<HTMLInputElement>('quick22Search');
  if (search) search.value = '';
  render();
  search?.focus();
}

export function quick22Close(): void {
  const node = overlay();
  if (!node || node.hidden) return;
  node.hidden = true;
  document.body.classList.remove('quick22-lock');
  returnFocus?.focus();
  returnFocus = null;
}

function onKey(event: KeyboardEvent): void {
  if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'k') {
    // Overrides the browser's own Ctrl+K (its address-bar search).
    event.preventDefault();
    if (quick22IsOpen()) quick22Close();
    else if (!otherModalShown()) quick22Open();
    return;
  }
  if (!quick22IsOpen()) return;
  if (event.key === 'Escape') {
    // One Escape closes one layer: the drawer or the capo panel underneath stays as it was.
    event.preventDefault();
    event.stopPropagation();
    quick22Close();
  } else if (event.key === 'Tab') {
    // Tab and Shift+Tab stay inside the dialog: the close button, the field and the results.
    const dialog = overlay()?.querySelector('[role="dialog"]');
    if (dialog) cycleFocus(event, [...dialog.querySelectorAll<HTMLElement>('button, input')]);
  } else if (event.key === 'Enter' && event.target === byId('quick22Search')) {
    event.preventDefault();
    byId('quick22List')?.querySelector<HTMLButtonElement>('button')?.click();
  }
}

export function quick22Setup(): void {
  byId('quick22Open')?.addEventListener('click', quick22Open);
  byId('quick22Close')?.addEventListener('click', quick22Close);
  byId('quick22Search')?.addEventListener('input', render);
  overlay()?.addEventListener('mousedown', (event) => {
    if (event.target === event.currentTarget) quick22Close();
  });
  // Captured, so the dialog on top hears its keys before the layers below it.
  document.addEventListener('keydown', onKey, true);
}
