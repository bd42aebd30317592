// The horizontal neck decor shared by every long fretboard (interactive necks, note finder, scale
// necks, workshops): board, wires, inlays and strings, built as SVG elements.

const SVG_NS = 'http://www.w3.org/2000/svg';

/** One SVG element; attribute values and text are set as data, never parsed as markup. */
export function svg<K extends keyof SVGElementTagNameMap>(
  tag: K,
  attrs: Record<string, string | number> = {},
  text?: string | number,
): SVGElementTagNameMap[K] {
  const node = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attrs)) node.setAttribute(name, String(value));
  if (text !== undefined) node.textContent = String(text);
  return node;
}

export interface NeckVisualConfig {
  x: number;
  y: number;
  w: number;
  h: number;
  /** x of fret 0. */
  nut: number;
  /** Width of one fret. */
  spacing: number;
  count: number;
  /** Vertical extent of the wires; string 0 (the high Mi) lies on `firstY`. */
  firstY: number;
  lastY: number;
  stringSpacing: number;
}

/** The interactive necks and the note finder. */
export const NECK_15: NeckVisualConfig = {
  x: 53, y: 29, w: 944, h: 184, nut: 80, spacing: 60, count: 15, firstY: 50, lastY: 195, stringSpacing: 29,
};
/** The reference's scale neck. */
export const NECK_12: NeckVisualConfig = {
  x: 62, y: 27, w: 840, h: 193, nut: 83, spacing: 65, count: 12, firstY: 57, lastY: 192, stringSpacing: 27,
};
/** The pentatonic and jam workshops. */
export const NECK_17: NeckVisualConfig = {
  x: 53, y: 29, w: 1025, h: 184, nut: 81, spacing: 56, count: 17, firstY: 50, lastY: 195, stringSpacing: 29,
};

const INLAYS = [3, 5, 7, 9, 12, 15];
const GRAIN_LINES = 15;

export function k481NeckVisual(target: SVGElement, id: string, cfg: NeckVisualConfig): void {
  const woodId = `${id}-wood`;
  const defs = svg('defs');
  const wood = svg('linearGradient', { id: woodId, x1: 0, y1: 0, x2: 0, y2: 1 });
  wood.append(
    svg('stop', { offset: '0%', 'stop-color': '#6b4428' }),
    svg('stop', { offset: '50%', 'stop-color': '#4e301b' }),
    svg('stop', { offset: '100%', 'stop-color': '#3a2314' }),
  );
  defs.append(wood);
  target.append(defs);
  target.append(svg('rect', { x: cfg.x, y: cfg.y, width: cfg.w, height: cfg.h, rx: 9, fill: `url(#${woodId})`, class: 'neck-board' }));

  for (let k = 0; k < GRAIN_LINES; k++) {
    const y = cfg.y + ((k + 0.5) * cfg.h) / GRAIN_LINES;
    const bend = k % 2 ? 3 : -3;
    const d = `M ${cfg.x + 4} ${y} Q ${cfg.x + cfg.w / 2} ${y + bend} ${cfg.x + cfg.w - 4} ${y}`;
    target.append(svg('path', { d, fill: 'none', stroke: '#f4d9b0', 'stroke-width': 0.6, opacity: 0.08 }));
  }

  for (let fret = 0; fret <= cfg.count; fret++) {
    const x = cfg.nut + fret * cfg.spacing;
    const nut = fret === 0;
    target.append(
      svg('line', {
        x1: x, x2: x, y1: cfg.firstY, y2: cfg.lastY,
        stroke: nut ? '#efe6cf' : '#b9b4a8', 'stroke-width': nut ? 7 : 2.2, class: nut ? 'neck-nut' : 'neck-wire',
      }),
    );
  }

  const middle = cfg.firstY + 2.5 * cfg.stringSpacing;
  for (const fret of INLAYS.filter((f) => f <= cfg.count)) {
    const cx = cfg.nut + (fret - 0.5) * cfg.spacing;
    const ys = fret === 12 ? [middle - cfg.stringSpacing, middle + cfg.stringSpacing] : [middle];
    for (const cy of ys) target.append(svg('circle', { cx, cy, r: 6, fill: '#e9e4da', opacity: 0.7, class: 'neck-inlay' }));
  }

  for (let s = 0; s < 6; s++) {
    const y = cfg.firstY + s * cfg.stringSpacing;
    target.append(
      svg('line', {
        x1: cfg.nut, x2: cfg.nut + cfg.count * cfg.spacing, y1: y, y2: y,
        stroke: s < 2 ? '#d9dde2' : '#c9a66b', 'stroke-width': 0.85 + 0.36 * s, class: 'neck-string',
      }),
    );
  }
}
