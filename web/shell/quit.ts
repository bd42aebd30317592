// The quit action: stop the sound and the microphone, ask the launcher to end, and say so.
import { stop } from '../audio/players';
import { byId, el, statusLine } from '../core/dom';
import { runEveryStop } from '../core/workspace-hooks';

const saveStatus = statusLine('saveStatus');

export async function quitApplication(): Promise<void> {
  // Every workspace is left at once: its players, timers and the microphone stop, whichever is shown.
  runEveryStop();
  stop();
  try {
    await fetch('/quitter', { method: 'POST' });
  } catch {
    saveStatus('Ferme cette fenêtre pour quitter.');
    return;
  }
  document.body.replaceChildren(
    el('section', { class: 'panel closed-panel', attrs: { role: 'status' } }, [
      el('h1', { text: "Vonk’a est fermé" }),
      el('p', { text: 'Tu peux fermer cet onglet.' }),
    ]),
  );
}

export function wireQuit(): void {
  byId('quit')?.addEventListener('click', () => void quitApplication());
}
