import { describe, expect, it } from 'vitest';
import type { Shape } from '../core/config';
import { k482MiniNeck, type FingerInfo } from './mini-neck';
import { descendants, parseXml, type XmlElement } from './xml-reader';

const x = null;
const rowOf = (cy: string) => (Number(cy) - 77) / 36;
const stringOf = (cx: string) => (Number(cx) - 35) / 27;

function draw(shape: Shape, info: FingerInfo | null, capo = 0, numberMode?: 'fret') {
  const root = parseXml(k482MiniNeck(shape, info, { capo, numberMode, label: 'Do' }).html);
  const all = descendants(root);
  const byClass = (name: string) => all.filter((e: XmlElement) => e.attrs.class === name);
  return {
    root,
    labels: byClass('mini-fret-label').map((e) => Number(e.text)),
    nuts: byClass('mini-nut').length,
    inlayRows: byClass('mini-inlay').map((e) => rowOf(e.attrs.cy)),
    dots: byClass('mini-dot').map((e) => [stringOf(e.attrs.cx), rowOf(e.attrs.cy)]),
    dotTexts: byClass('mini-dot-label').map((e) => e.text),
    rings: byClass('mini-open').map((e) => stringOf(e.attrs.cx)),
    muted: byClass('mini-muted').map((e) => stringOf(e.attrs.x)),
    barres: byClass('mini-barre').map((e) => ({
      row: rowOf(String(Number(e.attrs.y) + 10)),
      from: Number(e.attrs.x),
      to: Number(e.attrs.x) + Number(e.attrs.width),
    })),
  };
}

describe('k482MiniNeck', () => {
  it.each([
    {
      name: 'open Do',
      shape: [x, 3, 2, 0, 1, 0], info: { fingers: [x, 3, 2, x, 1, x], barre: null }, capo: 0,
      labels: [1, 2, 3, 4], nuts: 1, inlayRows: [2],
      dots: [[1, 2], [2, 1], [4, 0]], dotTexts: ['3', '2', '1'], rings: [3, 5], muted: [0], barres: [],
    },
    {
      name: 'barre on fret 1',
      shape: [1, 3, 3, 2, 1, 1], info: { fingers: [1, 3, 4, 2, 1, 1], barre: { fret: 1, first: 0, last: 5 } }, capo: 0,
      labels: [1, 2, 3, 4], nuts: 1, inlayRows: [2],
      dots: [[0, 0], [1, 2], [2, 2], [3, 1], [4, 0], [5, 0]], dotTexts: ['1', '3', '4', '2', '1', '1'],
      rings: [], muted: [], barres: [{ row: 0, from: 25, to: 180 }],
    },
    {
      name: 'A-form barre with capo 3',
      shape: [x, 3, 5, 5, 5, 3], info: { fingers: [x, 1, 2, 3, 4, 1], barre: { fret: 3, first: 1, last: 5 } }, capo: 3,
      labels: [6, 7, 8, 9], nuts: 0, inlayRows: [1, 3],
      dots: [[1, 0], [2, 2], [3, 2], [4, 2], [5, 0]], dotTexts: ['1', '2', '3', '4', '1'],
      rings: [], muted: [0], barres: [{ row: 0, from: 52, to: 180 }],
    },
    {
      name: 'open Sol shape under capo 5',
      shape: [3, 2, 0, 0, 0, 3], info: { fingers: [2, 1, x, x, x, 3], barre: null }, capo: 5,
      labels: [6, 7, 8, 9], nuts: 1, inlayRows: [1, 3],
      dots: [[0, 2], [1, 1], [5, 2]], dotTexts: ['2', '1', '3'], rings: [2, 3, 4], muted: [], barres: [],
    },
    {
      name: 'span beyond seven rows',
      shape: [5, 7, 7, 6, 5, 12], info: { fingers: [1, 3, 4, 2, 1, 4], barre: { fret: 12, first: 5, last: 5 } }, capo: 0,
      labels: [5, 6, 7, 8, 9, 10, 11], nuts: 0, inlayRows: [0, 2, 4],
      dots: [[0, 0], [1, 2], [2, 2], [3, 1], [4, 0]], dotTexts: ['1', '3', '4', '2', '1'],
      rings: [], muted: [], barres: [],
    },
  ])('$name', ({ name: _, shape, info, capo, ...expected }) => {
    const { root: __, ...drawn } = draw(shape, info, capo);
    expect(drawn).toEqual(expected);
  });

  it('prints absolute frets in fret mode and a dot without a finger', () => {
    expect(draw([x, 3, 2, 0, 1, 0], null, 2, 'fret').dotTexts).toEqual(['5', '4', '3']);
    expect(draw([x, 3, 2, 0, 1, 0], { fingers: [x, x, x, x, x, x], barre: null }).dotTexts).toEqual(['●', '●', '●']);
  });

  it('grows below 266 units only for long windows and names the drawing as an image', () => {
    const short = draw([x, 3, 2, 0, 1, 0], null).root;
    expect(short.attrs.height).toBe('266');
    expect(draw([5, 7, 7, 6, 5, 12], null).root.attrs.height).toBe(String(59 + 7 * 36 + 34));
    expect(short.attrs.role).toBe('img');
    expect(short.attrs['aria-label']).toBe('Do. Cordes de Mi grave à Mi aigu, cases et doigts numérotés');
  });

  it('keeps a hostile label as text', () => {
    const label = '<script>"&\'</script>';
    const root = parseXml(k482MiniNeck([0, 2, 2, 0, 0, 0], null, { label }).html);
    expect(root.attrs['aria-label'].startsWith(label)).toBe(true);
  });

  it.each([[[0, 2, 2]], [null], ['022000'], [[0, 2, 2, 0, 0, 0, 0]]])('refuses %j', (shape) => {
    expect(k482MiniNeck(shape, null).html).toBe('<p class="note">Position indisponible.</p>');
  });
});
