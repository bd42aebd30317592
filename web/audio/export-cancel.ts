// The "Annuler" button beside an export: shown while the render runs, it aborts that render.
import { byId } from '../core/dom';

export const EXPORT_CANCELLED = 'Export annulé : aucun fichier n’a été écrit.';

export interface ExportRun {
  signal: AbortSignal;
  /** Hides the button; the run is over, finished, failed or cancelled. */
  done(): void;
}

export function cancellableExport(buttonId: string): ExportRun {
  const controller = new AbortController();
  const button = byId<HTMLButtonElement>(buttonId);
  if (button) {
    button.hidden = false;
    button.onclick = () => controller.abort();
  }
  return {
    signal: controller.signal,
    done() {
      if (!button) return;
      button.hidden = true;
      button.onclick = null;
    },
  };
}
