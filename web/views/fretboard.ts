// The interactive 15-fret neck of the composer and the lessons: every note is a button that sounds
// and describes itself. Rebuilt from scratch on each redraw (at most 96 cells).
import './fretboard.css';
import { midiHz } from '../audio/midi';
import { statusLine } from '../core/dom';
import { capo } from '../theory/capo';
import { chordNotes } from '../theory/chords';
import { shapeFingers } from '../theory/diagram';
import { tonic } from '../theory/key-state';
import { fretX, k484NoteLabel, MIRROR, mirrorX, NECK_FRETS, NECK_HEIGHT, NECK_WIDTH, neckCells, rowY, type NeckCell } from '../theory/neck-model';
import { k484PlayMidi } from './neck-player';
import {
  k484LeftHanded, k484SelectedNote, k484ShowAll, neckRedraw, setSelectedNote, type FretboardOpts,
} from '../theory/neck-state';
import { k484ChordForTarget, neckSource, neckTargets } from './neck-sources';
import { k481NeckVisual, NECK_15, neckHitArea, svg } from './neck-visual';
import { currentPosition } from '../theory/positions';
import { scale } from '../theory/scales';
import { nameStartingWith } from '../core/accessible-name';

const STRING_NAMES = ['mi', 'si', 'sol', 'ré', 'la', 'MI'];

function cellNode(target: string, cell: NeckCell): SVGGElement {
  const selected = k484SelectedNote?.string === cell.string && k484SelectedNote.fret === cell.fret;
  const kind = !cell.inSet ? 'other' : cell.root ? 'root' : 'tone';
  const classes = ['k484-cell', `k484-${kind}`, cell.fingering && 'k484-fingering', selected && 'k484-selected'];
  const node = svg('g', {
    class: classes.filter(Boolean).join(' '),
    role: 'button',
    tabindex: 0,
    'aria-label': nameStartingWith(cell.text, `${k484NoteLabel(cell.midi)}, corde ${cell.string + 1}, case ${cell.fret}`),
    'data-string': cell.string,
    'data-fret': cell.fret,
  });
  node.append(
    neckHitArea(cell.x, cell.y, NECK_15),
    svg('circle', { cx: cell.x, cy: cell.y, r: cell.inSet ? 13 : 10.2 }),
    svg('text', { x: cell.x, y: cell.y + 4, 'text-anchor': 'middle', 'aria-hidden': 'true' }, cell.text),
  );
  node.addEventListener('click', () => touch(target, cell));
  node.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    touch(target, cell);
  });
  return node;
}

function touch(target: string, cell: NeckCell): void {
  k484PlayMidi(cell.midi);
  setSelectedNote({ string: cell.string, fret: cell.fret, midi: cell.midi });
  statusLine(neckSource(target)?.info ?? '')(
    `${k484NoteLabel(cell.midi)} · ${midiHz(cell.midi).toFixed(1)} Hz · corde ${cell.string + 1} · case ${cell.fret}` +
      ` · ${cell.inSet ? 'note de la sélection' : 'hors sélection'}.`,
  );
  k484Redraw();
  // The redraw replaced the focused button; a keyboard user stays on the same note.
  const again = document.getElementById(target)?.querySelector<SVGGElement>(
    `[data-string="${cell.string}"][data-fret="${cell.fret}"]`,
  );
  again?.focus();
}

/** The SVG a neck draws into: the target itself, or a fresh one inside it. */
function neckSvg(host: HTMLElement | SVGElement): SVGSVGElement {
  if (host instanceof SVGSVGElement) return host;
  const root = svg('svg', { class: 'k484-neck' });
  host.replaceChildren(root);
  return root;
}

export function renderFretboard(target: string, opts?: FretboardOpts): void {
  const host = document.getElementById(target);
  if (!host) return;
  const chosen = opts ?? neckSource(target)?.opts?.();
  const chord = k484ChordForTarget(target);
  const position = chord ? currentPosition(chord) : null;
  const left = k484LeftHanded;
  const cells = neckCells({
    tones: chosen?.tones ?? (chord ? chordNotes(chord) : scale()),
    root: chosen ? chosen.base : chord ? chord.root : tonic,
    shape: position?.shape ?? null,
    fingers: position ? shapeFingers(position.shape)?.fingers ?? null : null,
    capo,
    showAll: k484ShowAll,
    leftHanded: left,
  });

  const root = neckSvg(host);
  // Left-handed, the view slides right so the string names mirror theirs (x 7) clear of the open strings.
  root.setAttribute('viewBox', `${left ? MIRROR - NECK_WIDTH : 0} 0 ${NECK_WIDTH} ${NECK_HEIGHT}`);
  root.replaceChildren();
  // Only the drawing is mirrored; texts are placed at mirrored spots but stay readable.
  const decor = svg('g', left ? { transform: `translate(${MIRROR} 0) scale(-1 1)` } : {});
  k481NeckVisual(decor, target, NECK_15);
  root.append(decor);

  STRING_NAMES.forEach((name, s) => {
    const place = { x: mirrorX(7, left), 'text-anchor': left ? 'end' : 'start' };
    root.append(svg('text', { ...place, y: 54 + 29 * s, class: 'k484-string-name' }, name));
  });
  for (let fret = 1; fret <= NECK_FRETS; fret++) {
    root.append(svg('text', { x: mirrorX(fretX(fret), left), y: 232, 'text-anchor': 'middle', class: 'k484-fret-number' }, fret));
  }
  if (capo > 0) {
    const x = mirrorX(fretX(capo), left);
    root.append(
      svg('line', { x1: x, x2: x, y1: rowY(0) - 8, y2: rowY(5) + 8, class: 'k484-capo' }),
      svg('text', { x, y: 22, 'text-anchor': 'middle', class: 'k484-capo-label' }, `CAPO ${capo}`),
    );
  }
  for (const cell of cells) root.append(cellNode(target, cell));
}

/** Redraws every interactive neck in sight, then the necks and tool bars that follow the toggles. */
export function k484Redraw(): void {
  for (const target of neckTargets()) {
    if (document.getElementById(target) && neckSource(target)?.shown?.() !== false) renderFretboard(target);
  }
  neckRedraw.run();
}
