// Printing the song sheet with its chord diagrams: the page's print sheet holds it, and the print
// style shows only that sheet, through the host when it prints, else the browser's dialog.
import { hostMethod, hostPrint } from '../core/host-bridge';
import { printSheet } from '../core/print-sheet';
import { songwriter } from './songwriter-state';
import { swComposePreview } from './songwriter-sheet';

/** Fills the print sheet and prints; the advice is shown first, as the browser's dialog blocks the page. */
export function swPrint(report: (message: string) => void): void {
  if (songwriter.sections.length === 0) return report('Ajoute au moins une section avant d’imprimer.');
  swComposePreview(printSheet(), songwriter, true);
  report(
    hostMethod('printSong')
      ? 'Dans le dialogue Android, choisis « Enregistrer au format PDF ».'
      : 'Choisis « Enregistrer au format PDF » comme destination d’impression.',
  );
  hostPrint(songwriter.title || 'Vonka_Songwriter');
}
