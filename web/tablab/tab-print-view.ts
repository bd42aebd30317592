// Fills the page's print sheet with the riff's tablature and prints it (host or browser dialog).
import './tab-print.css';
import { el, fill, statusLine } from '../core/dom';
import { hostMethod, hostPrint } from '../core/host-bridge';
import { printSheet } from '../core/print-sheet';
import { capo } from '../theory/capo';
import { tab26Stop } from './tab-player';
import { tab27MetaLine, tab27PrintBlocks, type PrintBlock } from './tab-print';
import { tab26Riff } from './tab-state';

const printStatus = statusLine('tab26LibStatus');

function blockTable(block: PrintBlock): HTMLElement {
  const numbers = Array.from({ length: block.last - block.first + 1 }, (_, i) => block.first + i);
  return el('section', { class: 'tab27-print-block' }, [
    el('h2', { text: 'Colonnes ' + block.first + ' à ' + block.last }),
    el('table', { class: 'tab27-print-table' }, [
      el('thead', {}, [el('tr', {}, [el('th', { text: 'Corde', attrs: { scope: 'col' } }),
        ...numbers.map((n) => el('th', { text: String(n), attrs: { scope: 'col' } }))])]),
      el('tbody', {}, block.rows.map((row) => el('tr', {}, [
        el('th', { text: row.label, attrs: { scope: 'row' } }),
        ...row.cells.map((cell) => el('td', { class: cell.technique ? 'tab27-print-tech' : '', text: cell.mark })),
      ]))),
    ]),
    el('p', { class: 'tab27-print-beats', text: block.durations }),
  ]);
}

export function tab27Print(): void {
  tab26Stop();
  fill(printSheet(), [
    el('h1', { class: 'sw-sheet-title', text: tab26Riff.name || 'Riff sans titre' }),
    el('p', { class: 'sw-meta', text: tab27MetaLine(tab26Riff.bpm, capo) }),
    ...tab27PrintBlocks(tab26Riff).map(blockTable),
    el('p', { class: 'muted', text: 'Tablature créée avec Vonk’a 5.0 · À imprimer ou enregistrer au format PDF.' }),
  ]);
  printStatus(hostMethod('printSong')
    ? 'Dans le dialogue Android, choisis « Enregistrer au format PDF ».'
    : 'Choisis « Enregistrer au format PDF » dans la boîte d’impression.');
  hostPrint(tab26Riff.name || 'Vonka_Tab');
}
