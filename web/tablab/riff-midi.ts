// The riff as a MIDI piece at its own tempo: the tab player's notes, lengths and levels. Slides,
// hammer-ons and pull-offs are plain notes; a bend is pitch-bend events shaped as the voice bends.
import { GUITAR_PROGRAMS } from '../audio/backing-midi';
import { isInstrument } from '../audio/instruments';
import { bendSteps, type MidiBend, type MidiNote, type MidiSong } from '../audio/midi-song';
import { capo } from '../theory/capo';
import { tab26NoteMidi, tab27ValidTech, type Riff } from '../theory/tab-model';
import { tab27BendPoints, tab27NotePeak, tab27NoteSeconds, type Expression } from './tab-note-voice';
import { TAB26_NOTE_VOLUME, tab26PassPlan } from './tab-player-plan';

/** The loudest note: alone, at full solo level, with the strongest dynamics. */
const LOUDEST = TAB26_NOTE_VOLUME * 1.25;

export function tab26RiffMidi(riff: Riff, expression: Expression, instrument: string): MidiSong {
  const { steps, bpm } = riff;
  const beatSec = 60 / bpm;
  const notes: MidiNote[] = [];
  const bends: MidiBend[] = [];
  for (const note of tab26PassPlan(steps, 0, steps.length - 1, bpm, 100, null).notes) {
    const step = steps[note.step];
    const fret = step.notes[note.string] as number;
    const seconds = tab27NoteSeconds(step, note.seconds);
    const beat = note.time / beatSec;
    notes.push({ beat, beats: seconds / beatSec, midi: tab26NoteMidi(note.string, fret, capo), level: tab27NotePeak(step, note.volume) / LOUDEST });
    if (step.tech[note.string] === 'b' && tab27ValidTech(steps, note.step, note.string, 'b', fret)) {
      bends.push(...bendSteps(beat, seconds / beatSec, tab27BendPoints(seconds, expression.emotion), beatSec));
    }
  }
  const program = GUITAR_PROGRAMS[isInstrument(instrument) ? instrument : 'folk'];
  return { title: riff.name, bpm, parts: [{ name: riff.name || 'Riff', channel: 0, program, notes, bends }] };
}
