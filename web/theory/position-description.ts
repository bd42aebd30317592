// The line under a chord's diagram that says which position is shown and how it is played.
import { C } from '../core/config';
import { capo, capoRoot } from './capo';
import type { Chord } from './chords';
import { chordName, short } from './names';
import { getPositionIndex } from './positions';
import { voicingOptions } from './voicings';

export function positionDescription(chord: Chord): string {
  const positions = voicingOptions(chord);
  if (!positions.length) return 'Aucune position vérifiée pour cet accord';
  const index = getPositionIndex(chord);
  const detail = capo
    ? `${short(capoRoot(chord))}${C.suffix[chord.quality] ?? ''} + capo ${capo} → ${chordName(chord)}`
    : positions[index].label;
  return `Position ${index + 1} / ${positions.length} · ${detail}`;
}
