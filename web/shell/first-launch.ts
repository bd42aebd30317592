// First start: the notation welcome dialog, then the sample-bank offer.
import { byId, cycleFocus } from '../core/dom';
import { k49RenderPreview } from './notation-preview';
import { k482SetNotation } from './notation-setting';
import { startupSteps } from '../core/hooks';
import { readRaw, writeRaw } from '../core/storage';
import { k482Notation, type Notation } from '../theory/notation';

export const NOTATION_CONFIRMED_KEY = 'vonka49.notationConfirmed.v1';
const STARTUP_WAIT_MS = 2100;


function radios(): HTMLInputElement[] {
  return [...document.querySelectorAll<HTMLInputElement>('input[name="k49Notation"]')];
}

function chosenNotation(): Notation {
  const value = radios().find((r) => r.checked)?.value;
  return value === 'fr' || value === 'en' ? value : 'both';
}

const renderPreview = (notation: Notation) => k49RenderPreview('k49ModalPreview', notation);

export function k49FirstLaunch(): Promise<void> {
  const dialog = byId('k49NotationDialog');
  if (readRaw(NOTATION_CONFIRMED_KEY) === '1' || !dialog) return Promise.resolve();
  for (const radio of radios()) radio.checked = radio.value === k482Notation;
  renderPreview(k482Notation);
  return new Promise((resolve) => {
    const onChange = () => renderPreview(chosenNotation());
    // Only the button closes the dialog: Escape is swallowed and the focus stays inside.
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        event.stopImmediatePropagation();
      } else if (event.key === 'Tab') {
        cycleFocus(event, [...dialog.querySelectorAll<HTMLElement>('input:checked, button')]);
      }
    };
    const onContinue = () => {
      // Applying the notation also redraws and refreshes every surface that shows names.
      k482SetNotation(chosenNotation());
      writeRaw(NOTATION_CONFIRMED_KEY, '1');
      dialog.hidden = true;
      dialog.removeEventListener('change', onChange);
      document.removeEventListener('keydown', onKey, true);
      resolve();
    };
    dialog.addEventListener('change', onChange);
    document.addEventListener('keydown', onKey, true);
    byId('k49NotationContinue')?.addEventListener('click', onContinue, { once: true });
    dialog.hidden = false;
    radios().find((r) => r.checked)?.focus({ preventScroll: true });
  });
}

export async function k49Startup(): Promise<void> {
  await new Promise((resolve) => setTimeout(resolve, STARTUP_WAIT_MS));
  await k49FirstLaunch();
  for (const step of startupSteps) await step();
}
