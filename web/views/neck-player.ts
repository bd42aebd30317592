// The necks' player: single notes and a chord string by string, through the guitar voice on the
// shared context.
import { audio } from '../audio/context';
import { guitarSampleNote } from '../audio/guitar';
import { statusLine } from '../core/dom';
import { exposeForTests } from '../core/test-hooks';
import { capo } from '../theory/capo';
import { chordName } from '../theory/names';
import { arpeggioNotes } from '../theory/neck-model';
import { k484ChordForTarget, NECK_INFO, type NeckTarget } from '../theory/neck-state';
import { voicing } from '../theory/positions';

const LEAD = 0.025;
const ARPEGGIO_GAP = 0.31;

let lastScheduled: { midi: number; when: number; ctx: AudioContext } | null = null;
exposeForTests('neckPlayer', {
  last: () => lastScheduled && { midi: lastScheduled.midi, when: lastScheduled.when, state: lastScheduled.ctx.state },
});

/** Plays one note `delay` seconds from now; false when no audio context can be had. */
export function k484PlayMidi(midi: number, delay = 0, level = 0.19): boolean {
  let ctx: AudioContext | null;
  try {
    ctx = audio();
  } catch {
    return false;
  }
  if (!ctx) return false;
  const when = ctx.currentTime + LEAD + delay;
  guitarSampleNote(ctx, midi, when, level);
  lastScheduled = { midi, when, ctx };
  return true;
}

export function k484Arpeggiate(target: NeckTarget): void {
  const say = statusLine(NECK_INFO[target]);
  const chord = k484ChordForTarget(target);
  if (!chord) {
    say('Sélectionne un accord pour l’écouter corde par corde.');
    return;
  }
  const notes = arpeggioNotes(voicing(chord), capo);
  if (!notes.length) {
    say('Aucune position de cet accord n’est disponible.');
    return;
  }
  if (!notes.every((midi, n) => k484PlayMidi(midi, ARPEGGIO_GAP * n))) {
    say('Audio indisponible dans ce navigateur.');
    return;
  }
  say(`${chordName(chord)} : ${notes.length} cordes jouées l’une après l’autre.`);
}
