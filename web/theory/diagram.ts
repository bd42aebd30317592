// A chord's diagram: its remembered (or a given) position drawn as a mini-neck.
import { tag, type Markup } from '../core/markup';
import { capo } from './capo';
import type { Chord } from './chords';
import { fixedFingers } from './finger-table';
import { fretting } from './fretting';
import { k482MiniNeck, type FingerInfo } from './mini-neck';
import { chordName } from './names';
import { currentPosition } from './positions';
import { voicingOptions } from './voicings';

/** The taught fingers where the table has them, the computed fretting otherwise (none for a shape no hand holds). */
export function shapeFingers(shape: readonly (number | null)[]): FingerInfo | null {
  return fixedFingers(shape) ?? fretting(shape);
}

export function diagram(chord: Chord, index?: number): Markup {
  const position = index === undefined ? currentPosition(chord) : voicingOptions(chord)[index];
  if (!position) return tag('p', { class: 'note' }, 'Pas de doigté complet vérifié pour cet accord.');
  return k482MiniNeck(position.shape, shapeFingers(position.shape), { label: chordName(chord), capo });
}
