// The necks' player: single notes and a chord string by string, through the guitar voice on the
// shared context.
import { audio } from '../audio/context';
import { guitarSampleNote, prepareGuitarNote } from '../audio/guitar';
import { statusLine } from '../core/dom';
import { exposeForTests } from '../core/test-hooks';
import { capo } from '../theory/capo';
import { chordName } from '../theory/names';
import { arpeggioNotes } from '../theory/neck-model';
import { k484ChordForTarget, neckSource } from './neck-sources';
import { voicing } from '../theory/positions';

const LEAD = 0.025;
const ARPEGGIO_GAP = 0.31;

let lastScheduled: { midi: number; when: number; ctx: AudioContext } | null = null;
exposeForTests('neckPlayer', {
  last: () => lastScheduled && { midi: lastScheduled.midi, when: lastScheduled.when, state: lastScheduled.ctx.state },
});

/** The neck's note level. */
export const NECK_LEVEL = 0.19;

function neckContext(): AudioContext | null {
  try {
    return audio();
  } catch {
    return null;
  }
}

/** Schedules one note at `when` on the context's clock. */
export function k484ScheduleMidi(ctx: AudioContext, midi: number, when: number, level = NECK_LEVEL): void {
  guitarSampleNote(ctx, midi, when, level);
  lastScheduled = { midi, when, ctx };
}

/**
 * Plays one note `delay` seconds from now; false when no audio context can be had. The note is made
 * before "now" is read: its synthesis takes time.
 */
export function k484PlayMidi(midi: number, delay = 0, level = NECK_LEVEL): boolean {
  const ctx = neckContext();
  if (!ctx) return false;
  prepareGuitarNote(ctx, midi);
  k484ScheduleMidi(ctx, midi, ctx.currentTime + LEAD + delay, level);
  return true;
}

export function k484Arpeggiate(target: string): void {
  const say = statusLine(neckSource(target)?.info ?? '');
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
  const ctx = neckContext();
  if (!ctx) {
    say('Audio indisponible dans ce navigateur.');
    return;
  }
  // Every note made before the start is read, so synthesis neither delays nor stretches the arpeggio.
  for (const midi of notes) prepareGuitarNote(ctx, midi);
  const start = ctx.currentTime + LEAD;
  notes.forEach((midi, n) => k484ScheduleMidi(ctx, midi, start + ARPEGGIO_GAP * n));
  say(`${chordName(chord)} : ${notes.length} cordes jouées l’une après l’autre.`);
}
