// A chord queue's accompaniment as a MIDI piece: the same plan the transport and the WAV export build.
import { backingMidiParts } from './backing-midi';
import type { MidiSong } from './midi-song';
import { k33BuildRhythmEvents } from './rhythm-events';
import { rhythmEventLevel } from './rhythm-schedule';
import type { RhythmSettings } from './rhythm-settings';

export function accompanimentMidi(queue: readonly unknown[], settings: RhythmSettings, instrument: string, title: string): MidiSong {
  const plan = k33BuildRhythmEvents(queue, settings, { bass: settings.bass, drums: settings.drums });
  const hits = plan.events.map((event) => ({ ...event, level: rhythmEventLevel(event, settings) }));
  return { title, bpm: settings.bpm, parts: backingMidiParts(hits, settings.bpm, instrument) };
}
