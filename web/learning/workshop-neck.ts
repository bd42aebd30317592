// The workshop necks: one round button per string and fret, mirrored for left-handers. The note
// workshop draws frets 0 to 15, the pentatonic and jam workshops frets 0 to 17.
import { MIRROR, NECK_HEIGHT, NECK_WIDTH, rowY } from '../theory/neck-model';
import { k484LeftHanded } from '../theory/neck-state';
import { k481NeckVisual, NECK_15, NECK_17, svg, type NeckVisualConfig } from '../views/neck-visual';
import type { K485Position } from './workshop-model';
import { nameStartingWith } from '../core/accessible-name';

const STRING_NAMES = ['Mi aigu', 'Si', 'Sol', 'Ré', 'La', 'Mi grave'];
/** Room left of the nut for the longer string names. */
const NAME_ROOM = 40;

export interface WorkshopNeckSize {
  visual: NeckVisualConfig;
  /** Drawing width right of x = 0, before the string names. */
  width: number;
  /** Left-handed, every x becomes mirror − x. */
  mirror: number;
}

export const WORKSHOP_NECK_15: WorkshopNeckSize = { visual: NECK_15, width: NECK_WIDTH, mirror: MIRROR };
export const WORKSHOP_NECK_17: WorkshopNeckSize = { visual: NECK_17, width: 1095, mirror: 1140 };

/** Centre of a fret's cells; the open string sits just left of the nut. */
export const workshopFretX = (size: WorkshopNeckSize, fret: number): number =>
  fret === 0 ? size.visual.nut - 18 : size.visual.nut + (fret - 0.5) * size.visual.spacing;

export const workshopX = (size: WorkshopNeckSize, fret: number, left: boolean): number =>
  left ? size.mirror - workshopFretX(size, fret) : workshopFretX(size, fret);

export interface WorkshopCell {
  text: string;
  label: string;
  /** `scale` (green), `target` (large and gold) or plain. */
  kind: 'plain' | 'scale' | 'target';
  /** Left out of the keyboard order when false. */
  focusable?: boolean;
}

export function k485DrawNeck(
  root: SVGSVGElement,
  cell: (p: K485Position) => WorkshopCell,
  touch: (p: K485Position) => void,
  size: WorkshopNeckSize = WORKSHOP_NECK_15,
): void {
  const left = k484LeftHanded;
  const frets = size.visual.count;
  root.setAttribute('viewBox', `${left ? size.mirror - size.width : -NAME_ROOM} 0 ${size.width + NAME_ROOM} ${NECK_HEIGHT}`);
  root.replaceChildren();
  const decor = svg('g', left ? { transform: `translate(${size.mirror} 0) scale(-1 1)` } : {});
  k481NeckVisual(decor, root.id, size.visual);
  root.append(decor);
  STRING_NAMES.forEach((name, s) => {
    const x = left ? size.mirror + NAME_ROOM - 4 : 4 - NAME_ROOM;
    root.append(svg('text', { x, y: rowY(s) + 4, 'text-anchor': left ? 'end' : 'start', class: 'k485-string-name' }, name));
  });
  for (let fret = 1; fret <= frets; fret++) {
    root.append(svg('text', { x: workshopX(size, fret, left), y: 232, 'text-anchor': 'middle', class: 'k485-fret-number' }, fret));
  }
  for (let string = 0; string < 6; string++) {
    for (let fret = 0; fret <= frets; fret++) {
      const position = { string, fret };
      const { text, label, kind, focusable = true } = cell(position);
      const x = workshopX(size, fret, left);
      const y = rowY(string);
      const node = svg('g', {
        class: `k485-cell k485-${kind}`, role: 'button', 'aria-label': nameStartingWith(String(text), label),
        'data-string': string, 'data-fret': fret,
      });
      if (focusable) node.setAttribute('tabindex', '0');
      node.append(
        svg('circle', { cx: x, cy: y, r: kind === 'target' ? 14 : kind === 'scale' ? 12 : 10 }),
        svg('text', { x, y: y + 4, 'text-anchor': 'middle', 'aria-hidden': 'true' }, text),
      );
      node.addEventListener('click', () => touch(position));
      node.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        touch(position);
      });
      root.append(node);
    }
  }
}
