// Small DOM helpers shared by every feature. Data only ever reaches the page as text.

export function byId<T extends HTMLElement = HTMLElement>(id: string): T | null {
  return document.getElementById(id) as T | null;
}

type Child = Node | string | number | null | undefined | false;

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

/** Replaces an element's children. */
export function fill(target: Element, children: Child[]): void {
  target.replaceChildren();
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    target.append(typeof child === 'object' ? child : String(child));
  }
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
