// The settings workspace ("Mes paramètres"). It holds no state of its own: it mirrors comfort mode,
// the tuner settings and the output choice, and opens the tuner's and the metronome's own settings.
import './settings.css';
import { ui25Comfort, ui25ToggleComfort } from './comfort';
import { chooseBackupFile, dash21Backup } from '../composer/public';
import { byId } from '../core/dom';
import { openEntry, scrollToLater, showWorkspace, smoothBehavior } from '../core/navigation';
import { registerEnter } from '../core/workspace-hooks';
import { tunerSummary } from '../tuner/public';

// Lets the workspace lay out before the smooth scroll.
const SHORTCUT_SCROLL_MS = 90;

function comfortSwitch(): HTMLInputElement | null {
  return byId<HTMLInputElement>('k412Comfort');
}

/** Run on every entry into the page and after each comfort toggle. */
export function k412RefreshSettings(): void {
  const toggle = comfortSwitch();
  if (toggle) toggle.checked = ui25Comfort();
  const summary = byId('k412TunerSummary');
  if (summary) summary.textContent = tunerSummary();
}

function onComfortSwitch(): void {
  const toggle = comfortSwitch();
  if (toggle && toggle.checked !== ui25Comfort()) ui25ToggleComfort();
  k412RefreshSettings();
}

function openTunerSettings(): void {
  showWorkspace('tuner');
  const settings = byId('k411Settings');
  if (settings instanceof HTMLDetailsElement) settings.open = true;
  scrollToLater('k411Settings', SHORTCUT_SCROLL_MS, smoothBehavior());
}

function openMetronome(): void {
  openEntry('coach');
  scrollToLater('metronomePanel', SHORTCUT_SCROLL_MS, smoothBehavior());
}

/** The settings part of the search-and-settings boot step; the backup buttons ask the backup's own actions. */
export function k412SetupSettings(): void {
  comfortSwitch()?.addEventListener('change', onComfortSwitch);
  // Registered after the header button's own toggle, so the switch follows it.
  byId('ui25Comfort')?.addEventListener('click', k412RefreshSettings);
  byId('k412OpenTuner')?.addEventListener('click', openTunerSettings);
  byId('k412OpenMetro')?.addEventListener('click', openMetronome);
  byId('k412Backup')?.addEventListener('click', dash21Backup);
  byId('k412Restore')?.addEventListener('click', chooseBackupFile);
  registerEnter('settings', k412RefreshSettings);
  k412RefreshSettings();
}
