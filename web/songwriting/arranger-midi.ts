// The arrangement as a MIDI piece: one track per lane, section markers, at the project's tempo; built
// from the same event list and the same note rules as playback and the WAV export.
import { backingMidiParts, GUITAR_PROGRAMS } from '../audio/backing-midi';
import { isInstrument } from '../audio/instruments';
import { bendSteps, type MidiNote, type MidiBend, type MidiSong } from '../audio/midi-song';
import { arr32BuildEvents, type Arr32Rhythm } from './arranger-events';
import { ARR32_TYPES, type Arr32Project } from './arranger-model';
import { arr32BackLevel, arr32SoloNote, SOLO_PEAK } from './arranger-voice';

export function arr32Midi(project: Arr32Project, rhythm: Arr32Rhythm, instrument: string): MidiSong {
  const plan = arr32BuildEvents(project, rhythm);
  const beatSec = 60 / project.bpm;
  const hits = plan.events.flatMap((event) => (event.kind === 'solo' ? [] : [{ ...event, level: arr32BackLevel(event, project.back) }]));
  const notes: MidiNote[] = [];
  const bends: MidiBend[] = [];
  for (const event of plan.events) {
    const note = event.kind === 'solo' ? arr32SoloNote(event, beatSec, project.lead) : null;
    if (!note) continue;
    const beat = event.beat + note.offset / beatSec;
    const beats = note.length / beatSec;
    notes.push({ beat, beats, midi: note.midi, level: note.peak / SOLO_PEAK });
    bends.push(...bendSteps(beat, beats, note.bend, beatSec));
  }
  const program = GUITAR_PROGRAMS[isInstrument(instrument) ? instrument : 'folk'];
  const solo = notes.length ? [{ name: 'Solo', channel: 2, program, notes, bends }] : [];
  const markers = plan.sections.map((span, i) => {
    const section = project.sections[i];
    return { beat: span.start, text: section.name || ARR32_TYPES[section.type] };
  });
  return { title: project.title, bpm: project.bpm, markers, parts: [...backingMidiParts(hits, project.bpm, instrument), ...solo] };
}
