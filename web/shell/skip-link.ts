// "Aller au contenu": the first stop of the keyboard, straight to the shown workspace's heading,
// past the header and the sidebar's many buttons.
import { byId } from '../core/dom';

/** Focuses the heading that names the shown workspace (the workspace itself when it has none). */
export function focusWorkspaceHeading(): void {
  const shown = document.querySelector<HTMLElement>('.workspace:not([hidden])');
  if (!shown) return;
  const target = byId(shown.getAttribute('aria-labelledby') ?? '') ?? shown;
  // A heading is not focusable by itself; -1 keeps it out of the Tab order.
  if (!target.hasAttribute('tabindex')) target.setAttribute('tabindex', '-1');
  target.focus();
}

export function skipLinkSetup(): void {
  byId('skipLink')?.addEventListener('click', (event) => {
    event.preventDefault();
    focusWorkspaceHeading();
  });
}
