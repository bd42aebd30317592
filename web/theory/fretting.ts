// Which finger goes where: a barre on the lowest fret when nothing rings open, then fingers in
// fret order.
import type { FingerInfo } from './mini-neck';

export function fretting(shape: readonly (number | null)[]): FingerInfo {
  const fingers: (number | null)[] = shape.map(() => null);
  const fretted = shape.flatMap((fret, string) => (fret !== null && fret > 0 ? [{ fret, string }] : []));
  if (!fretted.length) return { fingers, barre: null };
  const lowest = Math.min(...fretted.map((f) => f.fret));
  const atLowest = fretted.filter((f) => f.fret === lowest).map((f) => f.string);
  const barre =
    !shape.includes(0) && atLowest.length >= 2
      ? { fret: lowest, first: Math.min(...atLowest), last: Math.max(...atLowest) }
      : null;
  const rest = barre ? fretted.filter((f) => f.fret !== lowest) : fretted;
  if (barre) for (const string of atLowest) fingers[string] = 1;
  rest.sort((a, b) => a.fret - b.fret || a.string - b.string);
  rest.forEach((f, i) => (fingers[f.string] = Math.min(4, (barre ? 2 : 1) + i)));
  return { fingers, barre };
}
