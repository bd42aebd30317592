// The page's one print sheet: the print style shows only it, so any workspace prints through it.
import { byId, el } from './dom';

/** The page-level print sheet, made on first use so that any workspace can print through it. */
export function printSheet(): HTMLElement {
  const existing = byId('printSheet');
  if (existing) return existing;
  const sheet = el('div', { attrs: { id: 'printSheet', 'aria-hidden': 'true' } });
  document.body.append(sheet);
  return sheet;
}
