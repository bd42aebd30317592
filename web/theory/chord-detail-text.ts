// The sentences of the reference's chord detail, built from the chord, the capo and the shown position.
import { C } from '../core/config';
import { capo, capoRoot } from './capo';
import type { Chord } from './chords';
import { chordName } from './names';
import { chordToneNames } from './tone-spelling';
import type { Position } from './voicings';

/** The notes spelled from the root, or with a capo what sounds against the shape that is played. */
export function chordSubLine(chord: Chord): string {
  if (!capo) return `Notes : ${chordToneNames(chord).join(' – ')}`;
  const shape = { root: capoRoot(chord), quality: chord.quality };
  return `Son réel : ${chordName(chord)} · position guitare : ${chordName(shape)} · capo ${capo}`;
}

export function positionInfo(positions: readonly Position[], index: number): string {
  const position = positions[index];
  if (!position) return 'Aucune position vérifiée pour cette combinaison et ce capodastre.';
  const frets = position.shape.map((fret) => (fret === null ? '×' : String(fret))).join(' · ');
  return `Position ${index + 1} / ${positions.length} · ${position.label} · cases (de Mi grave à Mi aigu) : ${frets}`;
}

const FORMULAS: Record<string, string> = {
  dim: 'Formule théorique : 1–♭3–♭5.',
  m7b5: 'Formule théorique : 1–♭3–♭5–♭7.',
  dim7: 'Formule théorique : 1–♭3–♭5–♭♭7.',
};

export function chordExplanation(chord: Chord): string {
  const formula = Object.hasOwn(FORMULAS, chord.quality) ? ` ${FORMULAS[chord.quality]}` : '';
  return (
    `${chordName(chord)} — ${C.qualityLabels[chord.quality] ?? chord.quality}.${formula}` +
    ` Notes de l’accord : ${chordToneNames(chord).join(' · ')}. Les points dorés indiquent les doigts sur le manche ;` +
    ' ○ correspond à une corde à vide et × à une corde à éviter. Le nom affiché dépend de ton choix de notation,' +
    ' pas de la hauteur jouée.'
  );
}
