// Fingers that teachers use for three open shapes, where the computed fretting would put the index
// on a string the hand does not reach that way (Mi mineur, La mineur, Ré majeur).
import type { FingerInfo } from './mini-neck';
import { shapeText } from './voicings';

const x = null;

const FIXED: Record<string, FingerInfo> = {
  '0-2-2-0-0-0': { fingers: [x, 2, 3, x, x, x], barre: null },
  'x-0-2-2-1-0': { fingers: [x, x, 2, 3, 1, x], barre: null },
  'x-x-0-2-3-2': { fingers: [x, x, x, 1, 3, 2], barre: null },
};

/** The taught fingering of a shape, or null when the computed one applies. */
export function fixedFingers(shape: readonly (number | null)[]): FingerInfo | null {
  const key = shapeText(shape);
  return Object.hasOwn(FIXED, key) ? FIXED[key] : null;
}
