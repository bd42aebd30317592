// What a learner plays instead of the asked voicing: the traps that the chord check must never
// validate, built from the voicing itself (for the tests and the bench).
import { STANDARD_STRINGS, stringPartials, voicingNotes, type Voicing } from './voicing-check';

/**
 * `doubled`: a muted string whose note stands on a lower string's partials while its tone sounds
 * on another string; every chord tone still sounds, so hearing the chord there is no wrong verdict.
 */
export type TrapKind = 'muted' | 'doubled' | 'bass' | 'fret' | 'other';

export interface Trap {
  kind: TrapKind;
  /** Short description, for reports. */
  label: string;
  /** Sounding MIDI notes, lowest string first. */
  notes: number[];
}

const played = (notes: (number | null)[]): number[] => notes.filter((n): n is number => n !== null);

/**
 * One string muted at a time, whenever the muting takes a note away that the voicing keeps nowhere
 * else at that pitch; the lone bass string; the fretted strings one fret too high.
 */
export function voicingTraps(voicing: Voicing): Trap[] {
  const notes = voicingNotes(voicing);
  const partials = stringPartials(voicing);
  const traps: Trap[] = [];
  notes.forEach((midi, i) => {
    if (midi === null) return;
    const rest = notes.map((n, j) => (j === i ? null : n));
    if (played(rest).includes(midi)) return;
    const toneLeft = played(rest).some((n) => (n - midi) % 12 === 0);
    const kind = partials[i].length || !toneLeft ? 'muted' : 'doubled';
    traps.push({ kind, label: `corde ${6 - i} étouffée`, notes: played(rest) });
  });
  const bass = notes.findIndex((n) => n !== null);
  traps.push({ kind: 'bass', label: `corde ${6 - bass} seule`, notes: [notes[bass] as number] });
  if (voicing.shape.some((fret) => fret !== null && fret > 0)) {
    const higher = voicing.shape.map((fret, i) => (fret === null ? null : STANDARD_STRINGS[i] + voicing.capo + fret + (fret > 0 ? 1 : 0)));
    traps.push({ kind: 'fret', label: 'une case trop haut', notes: played(higher) });
  }
  return traps;
}

/** A different voicing played in place of the asked one (other quality, shared notes). */
export function otherVoicingTrap(label: string, voicing: Voicing): Trap {
  return { kind: 'other', label, notes: played(voicingNotes(voicing)) };
}
