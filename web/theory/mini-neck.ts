// The vertical chord diagram shown wherever a position appears. Built as one markup string so that a
// page of cards goes into the document in a single insertion.
import { join, tag, type Markup } from '../core/markup';

export interface Barre {
  fret: number;
  first: number;
  last: number;
}

export interface FingerInfo {
  fingers: (number | null)[];
  barre: Barre | null;
}

export interface MiniNeckOptions {
  label?: string;
  /** Added to every printed fret number. */
  capo?: number;
  /** `fret` prints fret numbers in the dots instead of fingers. */
  numberMode?: 'fret' | 'finger';
}

const WIDTH = 206;
const STRING_X0 = 35;
const STRING_GAP = 27;
const TOP = 59;
const ROW = 36;
const MIN_HEIGHT = 266;
const MIN_ROWS = 4;
const MAX_ROWS = 7;
const STRING_NAMES = ['Mi', 'La', 'Ré', 'Sol', 'Si', 'Mi'];
const INLAY_FRETS = new Set([3, 5, 7, 9, 12, 15]);

const WOOD = '#5a3a22';
const IVORY = '#efe6cf';
const WIRE = '#b9b4a8';
const GOLD = '#e0b43c';
const INK = '#1d140c';
const TEXT = '#e8e2d4';

export const stringX = (i: number): number => STRING_X0 + STRING_GAP * i;
const rowTop = (r: number): number => TOP + ROW * r;
const rowMid = (r: number): number => rowTop(r) + ROW / 2;

const isFret = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;

/** The rows a shape needs: the first fret shown and how many rows. */
export function miniNeckWindow(shape: readonly (number | null)[]): { base: number; fretCount: number } {
  const fretted = shape.filter((v): v is number => isFret(v) && v > 0);
  const base = shape.includes(0) || fretted.length === 0 ? 1 : Math.min(...fretted);
  const highest = fretted.length ? Math.max(...fretted) : base;
  return { base, fretCount: Math.min(MAX_ROWS, Math.max(MIN_ROWS, highest - base + 1)) };
}

function text(x: number, y: number, content: string | number, attrs: Record<string, string | number> = {}): Markup {
  return tag('text', { x, y, 'text-anchor': 'middle', 'font-size': 12, fill: TEXT, ...attrs }, content);
}

function dotLabel(shapeFret: number, finger: number | null | undefined, capo: number, mode: string): string | number {
  if (mode === 'fret') return shapeFret + capo;
  if (Number.isInteger(finger) && (finger as number) >= 1 && (finger as number) <= 4) return finger as number;
  return '●';
}

export function k482MiniNeck(shape: unknown, info: FingerInfo | null, options: MiniNeckOptions = {}): Markup {
  if (!Array.isArray(shape) || shape.length !== 6) return tag('p', { class: 'note' }, 'Position indisponible.');
  const cells = shape as readonly (number | null)[];
  const label = options.label ?? 'Position guitare';
  const capo = Number.isInteger(options.capo) ? (options.capo as number) : 0;
  const { base, fretCount } = miniNeckWindow(cells);
  const last = base + fretCount - 1;
  const bottom = rowTop(fretCount);
  const height = Math.max(MIN_HEIGHT, bottom + 34);
  const parts: Markup[] = [];

  parts.push(tag('rect', { x: 22, y: TOP - 5, width: 162, height: bottom - TOP + 10, rx: 8, fill: WOOD }));
  for (let r = 0; r <= fretCount; r++) {
    const nut = r === 0 && base === 1;
    parts.push(
      tag('line', {
        x1: 26, x2: 180, y1: rowTop(r), y2: rowTop(r),
        stroke: nut ? IVORY : WIRE, 'stroke-width': nut ? 6 : 2, class: nut ? 'mini-nut' : 'mini-wire',
      }),
    );
  }
  for (let r = 0; r < fretCount; r++) {
    const absolute = base + r + capo;
    parts.push(text(13, rowMid(r) + 4, absolute, { class: 'mini-fret-label', 'font-size': 11 }));
    if (INLAY_FRETS.has(absolute)) {
      parts.push(tag('circle', { cx: (stringX(2) + stringX(3)) / 2, cy: rowMid(r), r: 4, fill: IVORY, opacity: 0.55, class: 'mini-inlay' }));
    }
  }

  const barre = info?.barre;
  if (barre && isFret(barre.fret) && barre.fret >= base && barre.fret <= last && isFret(barre.first) && isFret(barre.last)) {
    const x1 = stringX(barre.first) - 10;
    parts.push(
      tag('rect', {
        x: x1, y: rowMid(barre.fret - base) - 10, width: stringX(barre.last) + 10 - x1, height: 20, rx: 10,
        fill: GOLD, class: 'mini-barre',
      }),
    );
  }

  for (let i = 0; i < 6; i++) {
    parts.push(tag('line', { x1: stringX(i), x2: stringX(i), y1: TOP, y2: bottom, stroke: IVORY, 'stroke-width': 2.4 - 0.3 * i }));
    parts.push(text(stringX(i), 18, STRING_NAMES[i], { class: 'mini-string-name', 'font-size': 10 }));
  }

  cells.forEach((value, i) => {
    const x = stringX(i);
    if (!isFret(value)) {
      parts.push(text(x, 44, '×', { class: 'mini-muted', 'font-size': 15 }));
    } else if (value === 0) {
      parts.push(tag('circle', { cx: x, cy: 39, r: 7, fill: 'none', stroke: TEXT, 'stroke-width': 2, class: 'mini-open' }));
    } else if (value >= base && value <= last) {
      const cy = rowMid(value - base);
      parts.push(tag('circle', { cx: x, cy, r: 12, fill: GOLD, class: 'mini-dot' }));
      const shown = dotLabel(value, info?.fingers?.[i], capo, options.numberMode ?? 'finger');
      parts.push(text(x, cy + 4, shown, { class: 'mini-dot-label', fill: INK, 'font-weight': 700 }));
    }
  });

  parts.push(text(WIDTH / 2, bottom + 24, '○ = à vide · × = ne pas jouer', { class: 'mini-legend', 'font-size': 10 }));

  return tag(
    'svg',
    {
      xmlns: 'http://www.w3.org/2000/svg',
      class: 'mini-neck',
      viewBox: `0 0 ${WIDTH} ${height}`,
      width: WIDTH,
      height,
      role: 'img',
      'aria-label': `${label}. Cordes de Mi grave à Mi aigu, cases et doigts numérotés`,
    },
    join(...parts),
  );
}
