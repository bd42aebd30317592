// The quit action: stop the sound and the microphone, ask the launcher to end, and say so.
import { stop } from '../audio/players';
import { composerStatus } from '../composer/public';
import { byId, el } from '../core/dom';
import { runEveryStop } from '../core/workspace-hooks';

export async function quitApplication(): Promise<void> {
  // Every workspace is left at once: its players, timers and the microphone stop, whichever is shown.
  runEveryStop();
  stop();
  try {
    await fetch('/quitter', { method: 'POST' });
  } catch {
    composerStatus(['Ferme cette fenêtre pour quitter.']);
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
