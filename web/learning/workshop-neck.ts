// The workshop neck: frets 0 to 15, one round button per string and fret, mirrored for left-handers.
import { fretX, MIRROR, mirrorX, NECK_FRETS, NECK_HEIGHT, NECK_WIDTH, rowY } from '../theory/neck-model';
import { k484LeftHanded } from '../theory/neck-state';
import { k481NeckVisual, NECK_15, svg } from '../theory/neck-visual';
import type { K485Position } from './workshop-model';

const STRING_NAMES = ['Mi aigu', 'Si', 'Sol', 'Ré', 'La', 'Mi grave'];
/** Room left of the nut for the longer string names. */
const NAME_ROOM = 40;

export interface WorkshopCell {
  text: string;
  label: string;
  /** `scale` (green), `target` (large and gold) or plain. */
  kind: 'plain' | 'scale' | 'target';
}

export function k485DrawNeck(
  root: SVGSVGElement,
  cell: (p: K485Position) => WorkshopCell,
  touch: (p: K485Position) => void,
): void {
  const left = k484LeftHanded;
  root.setAttribute('viewBox', `${left ? MIRROR - NECK_WIDTH : -NAME_ROOM} 0 ${NECK_WIDTH + NAME_ROOM} ${NECK_HEIGHT}`);
  root.replaceChildren();
  const decor = svg('g', left ? { transform: `translate(${MIRROR} 0) scale(-1 1)` } : {});
  k481NeckVisual(decor, 'k485Neck', NECK_15);
  root.append(decor);
  STRING_NAMES.forEach((name, s) => {
    const x = left ? MIRROR + NAME_ROOM - 4 : 4 - NAME_ROOM;
    root.append(svg('text', { x, y: rowY(s) + 4, 'text-anchor': left ? 'end' : 'start', class: 'k485-string-name' }, name));
  });
  for (let fret = 1; fret <= NECK_FRETS; fret++) {
    root.append(svg('text', { x: mirrorX(fretX(fret), left), y: 232, 'text-anchor': 'middle', class: 'k485-fret-number' }, fret));
  }
  for (let string = 0; string < 6; string++) {
    for (let fret = 0; fret <= NECK_FRETS; fret++) {
      const position = { string, fret };
      const { text, label, kind } = cell(position);
      const x = mirrorX(fretX(fret), left);
      const y = rowY(string);
      const node = svg('g', {
        class: `k485-cell k485-${kind}`, role: 'button', tabindex: 0, 'aria-label': label,
        'data-string': string, 'data-fret': fret,
      });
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
