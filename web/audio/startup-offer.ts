// The startup dialog that offers to download the banks still missing, unless the user declined for good.
import './startup-offer.css';
import { byId, cycleFocus, statusLine } from '../core/dom';
import { readRaw, writeRaw } from '../core/storage';
import { availabilityText } from './bank-texts';
import { frenchError } from '../core/error-words';
import { realInstallOfficialBanks } from './official-install';
import { presentBanks } from './sample-banks';

export const REAL_STARTUP_HIDE_KEY = 'vonka.realGuitar.hideStartupOffer.v1';
const OFFER_WAIT_MS = 2100;

const dialog = () => byId('realStartupOffer');
const installButton = () => byId<HTMLButtonElement>('realStartupInstall');
const laterButton = () => byId<HTMLButtonElement>('realStartupLater');
const offerStatus = statusLine('realStartupStatus');

function setButton(button: HTMLButtonElement | null, label: string): void {
  if (!button) return;
  button.textContent = label;
  button.hidden = false;
  button.disabled = false;
}

export function realStartupMaybeOffer(): void {
  const box = dialog();
  if (!box || !box.hidden || presentBanks() === 3 || readRaw(REAL_STARTUP_HIDE_KEY) === '1') return;
  statusLine('realStartupAvailability')(availabilityText(presentBanks()));
  setButton(installButton(), '⬇ Télécharger maintenant');
  setButton(laterButton(), 'Plus tard');
  offerStatus('');
  box.hidden = false;
  installButton()?.focus({ preventScroll: true });
}

async function install(): Promise<void> {
  const buttons = [installButton(), laterButton()];
  for (const button of buttons) if (button) button.disabled = true;
  try {
    await realInstallOfficialBanks(true);
  } catch (error) {
    offerStatus(`Installation impossible : ${frenchError(error)}`);
  }
  const present = presentBanks();
  if (present === 3) {
    setButton(laterButton(), "Continuer dans Vonk’a");
    const done = installButton();
    if (done) {
      done.disabled = false;
      done.hidden = true;
    }
    offerStatus('✓ Les trois guitares sont disponibles.');
    laterButton()?.focus({ preventScroll: true });
  } else {
    setButton(installButton(), '↻ Réessayer le téléchargement');
    setButton(laterButton(), 'Plus tard');
    offerStatus(`${present}/3 banques chargées. Tu pourras télécharger les autres dans Sound Studio.`);
  }
}

function close(): void {
  if (byId<HTMLInputElement>('realStartupNever')?.checked) writeRaw(REAL_STARTUP_HIDE_KEY, '1');
  const box = dialog();
  if (box) box.hidden = true;
  document.querySelector<HTMLElement>('#appHeader .k462-logo-home')?.focus({ preventScroll: true });
}

function onKey(event: KeyboardEvent): void {
  const box = dialog();
  if (!box || box.hidden) return;
  if (event.key === 'Escape') {
    // The dialog is the top layer: Escape acts on it alone, and only while closing is allowed.
    event.preventDefault();
    event.stopImmediatePropagation();
    if (laterButton()?.disabled === false) close();
  } else if (event.key === 'Tab') {
    const stops = [...box.querySelectorAll<HTMLButtonElement | HTMLInputElement>('button, input')]
      .filter((control) => !control.disabled && !control.hidden);
    cycleFocus(event, stops);
  }
}

export function wireStartupOffer(): void {
  installButton()?.addEventListener('click', () => void install());
  laterButton()?.addEventListener('click', close);
  document.addEventListener('keydown', onKey, true);
}

/** The startup step: once the stored banks are back, and a moment later, offer what is missing. */
export async function offerAfterRestore(restored: Promise<void>): Promise<void> {
  await restored;
  await new Promise((resolve) => setTimeout(resolve, OFFER_WAIT_MS));
  realStartupMaybeOffer();
}
