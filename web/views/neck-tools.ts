// The tool bar above each interactive neck (all notes or selection, left hand, string by string,
// notation) and the legend below it, built once at boot. The necks themselves are drawn by their
// workspaces' entries.
import { el } from '../core/dom';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { k484Redraw } from './fretboard';
import { k484Arpeggiate } from './neck-player';
import { k484LeftHanded, k484ShowAll, neckRedraw, setLeftHanded, setShowAll } from '../theory/neck-state';
import { neckSource, neckTargets } from './neck-sources';
import { k482Notation } from '../theory/notation';
import { positionRedraw } from '../theory/positions';

interface Toolbar {
  showAll: HTMLButtonElement;
  leftHanded: HTMLButtonElement;
  notation: HTMLSelectElement;
}

const toolbars: Toolbar[] = [];

function refreshTools(): void {
  for (const bar of toolbars) {
    bar.showAll.textContent = k484ShowAll ? '● Toutes les notes affichées' : '○ Notes de la sélection';
    bar.showAll.setAttribute('aria-pressed', String(k484ShowAll));
    bar.leftHanded.textContent = k484LeftHanded ? '↔ Mode gaucher activé' : '↔ Mode gaucher';
    bar.leftHanded.setAttribute('aria-pressed', String(k484LeftHanded));
    bar.notation.value = k482Notation;
  }
}

const NOTATION_OPTIONS: [string, string][] = [
  ['both', 'Do / C'],
  ['fr', 'Do, Ré, Mi'],
  ['en', 'C, D, E'],
];

const LEGEND: [string, string][] = [
  ['root', 'Fondamentale'],
  ['tone', 'Notes de la gamme / accord'],
  ['other', 'Autres notes (jouables)'],
];

/** Puts the tool bar before the neck's scroll container and the legend after it. */
export function k484AttachTools(target: string): void {
  const scroll = document.getElementById(target)?.parentElement;
  if (!scroll) return;
  const button = (onClick: () => void) => el('button', { class: 'k484-tool', attrs: { type: 'button' }, on: { click: onClick } });
  const bar: Toolbar = {
    showAll: button(() => {
      setShowAll(!k484ShowAll);
      k484Redraw();
    }),
    leftHanded: button(() => {
      setLeftHanded(!k484LeftHanded);
      k484Redraw();
    }),
    notation: el(
      'select',
      // The shell's notation setting listens to every such selector.
      { attrs: { 'data-k482-notation': true } },
      NOTATION_OPTIONS.map(([value, text]) => el('option', { text, attrs: { value } })),
    ),
  };
  toolbars.push(bar);
  const arpeggio =
    neckSource(target)?.arpeggio !== false &&
    el('button', { class: 'k484-tool', text: '♫ Écouter corde par corde', attrs: { type: 'button' }, on: { click: () => k484Arpeggiate(target) } });
  scroll.before(
    el('div', { class: 'k484-tools', attrs: { role: 'group', 'aria-label': 'Commandes du manche interactif' } }, [
      bar.showAll,
      bar.leftHanded,
      arpeggio,
      el('label', { class: 'k484-notation' }, ['Notes : ', bar.notation]),
    ]),
  );
  scroll.after(
    el(
      'ul',
      { class: 'k484-legend' },
      LEGEND.map(([kind, text]) =>
        el('li', {}, [el('span', { class: `k484-dot k484-dot-${kind}`, attrs: { 'aria-hidden': 'true' } }), text]),
      ),
    ),
  );
  refreshTools();
}

export function k484Setup(): void {
  for (const target of neckTargets()) k484AttachTools(target);
  neckRedraw.add(refreshTools);
  notationRedraw.add(k484Redraw);
  capoRedraw.add(k484Redraw);
  positionRedraw.add(k484Redraw);
}
