// Small DOM helpers shared by every feature. Data only ever reaches the page as text.

export function byId<T extends HTMLElement = HTMLElement>(id: string): T | null {
  return document.getElementById(id) as T | null;
}

export type Child = Node | string | number | null | undefined | false;

export interface ElementProps {
  class?: string;
  text?: string;
  attrs?: Record<string, string | number | boolean | undefined>;
  on?: { [K in keyof HTMLElementEventMap]?: (event: HTMLElementEventMap[K]) => void };
}

/** Builds an element; strings become text nodes, never markup. */
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: ElementProps = {},
  children: Child[] = [],
): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (props.class) node.className = props.class;
  if (props.text !== undefined) node.textContent = props.text;
  for (const [name, value] of Object.entries(props.attrs ?? {})) {
    if (value === undefined || value === false) continue;
    node.setAttribute(name, value === true ? '' : String(value));
  }
  for (const [type, handler] of Object.entries(props.on ?? {})) {
    node.addEventListener(type, handler as EventListener);
  }
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    node.append(typeof child === 'object' ? child : String(child));
  }
  return node;
}

const FOCUSABLE = 'button:not(:disabled), input:not(:disabled), select:not(:disabled), textarea:not(:disabled), a[href], [tabindex]';

/** Where the focus sits inside `root`, as the child indices leading down to it; null when it is elsewhere. */
function focusPath(root: Element): number[] | null {
  const active = document.activeElement;
  if (!active || active === root || !root.contains(active)) return null;
  const path: number[] = [];
  for (let node: Element = active; node !== root && node.parentElement; node = node.parentElement) {
    path.unshift([...node.parentElement.children].indexOf(node));
  }
  return path;
}

/**
 * A redraw must not drop the keyboard on the page's body: the focus goes to the control now at the
 * same place (the same button of the same card), or the nearest one left when the list shrank.
 */
function restoreFocus(root: Element, path: number[]): void {
  if (root.contains(document.activeElement)) return;
  let node: Element = root;
  for (const index of path) {
    const { children } = node;
    if (!children.length) break;
    node = children[Math.min(index, children.length - 1)]!;
  }
  for (let place: Element | null = node; place && root.contains(place); place = place.parentElement) {
    const target = place.matches(FOCUSABLE) ? place : place.querySelector(FOCUSABLE);
    if (target instanceof HTMLElement || target instanceof SVGElement) {
      target.focus({ preventScroll: true });
      return;
    }
  }
}

/** An English text inside French ones (a song's title), so that speech reads it in English. */
export function inEnglish(text: string): HTMLSpanElement {
  return el('span', { text, attrs: { lang: 'en' } });
}

/** Replaces an element's children; a focus inside it moves to the replacement of its control. */
export function fill(target: Element, children: Child[]): void {
  const path = focusPath(target);
  target.replaceChildren();
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    target.append(typeof child === 'object' ? child : String(child));
  }
  if (path) restoreFocus(target, path);
}

/**
 * Replaces an element's children and gives the focus back: when it was inside, it goes to the new element
 * with the same `data-focus-key`, or to `fallback()` when that one is gone or disabled.
 */
export function fillKeepingFocus(target: Element, children: Child[], fallback: () => HTMLElement | null = () => null): void {
  const active = document.activeElement;
  const inside = active instanceof HTMLElement && target.contains(active);
  const key = inside ? active.closest<HTMLElement>('[data-focus-key]')?.dataset.focusKey : undefined;
  fill(target, children);
  if (!inside) return;
  const next = key === undefined ? null : target.querySelector<HTMLElement>(`[data-focus-key="${CSS.escape(key)}"]`);
  (next && !next.matches(':disabled') ? next : fallback())?.focus();
}

/** A writer for one panel's status line; every success, refusal and error goes there as a sentence. */
export function statusLine(id: string): (text: string) => void {
  return (text) => {
    const line = byId(id);
    if (line) line.textContent = text;
  };
}

/** Asks before a destructive action; false when the user declines or no dialog can be shown. */
export function confirmAction(message: string): boolean {
  try {
    return window.confirm(message);
  } catch {
    return false;
  }
}

/** Keeps Tab and Shift+Tab cycling among `stops` (the focusable controls of a modal dialog). */
export function cycleFocus(event: KeyboardEvent, stops: HTMLElement[]): void {
  if (stops.length === 0) return;
  const at = stops.indexOf(document.activeElement as HTMLElement);
  const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
  event.preventDefault();
  stops[next].focus();
}
