// The accompaniment as MIDI parts: the strummed guitar note by note as the voices play it, the bass
// on its roots and the drums on the General MIDI drum channel.
import { BASS_NOTE_SECONDS, bassMidi } from './bass';
import type { Chord } from '../theory/chords';
import { MUTED_CAP } from './guitar';
import { instrumentModel, isInstrument, type InstrumentKey } from './instruments';
import { MIDI_DRUM_CHANNEL, type MidiNote, type MidiPart } from './midi-song';
import { chordStrokeNotes, PLUCK_PEAK } from './strokes';

export const GUITAR_PROGRAMS: Record<InstrumentKey, number> = { nylon: 24, folk: 25, clean: 27, drive: 29 };
export const BASS_PROGRAM = 33;
export const GM_DRUMS: Record<string, number> = { kick: 36, snare: 38, hat: 42 };
const DRUM_BEATS = 0.25;

/** One event of an accompaniment, with the level its voice plays it at. */
export interface BackingHit {
  beat: number;
  /** guitar, bass or a drum; any other kind is no part of the accompaniment. */
  kind: string;
  chord?: unknown;
  mark?: string;
  level: number;
}

/** Guitar notes ring for the instrument's length, or until the next stroke strikes again. */
function guitarNotes(hits: readonly BackingHit[], beatSec: number, ring: number): MidiNote[] {
  const strokes = hits.filter((hit) => hit.kind === 'guitar');
  return strokes.flatMap((hit, i) => {
    const next = strokes.find((later, j) => j > i && later.beat > hit.beat)?.beat ?? Infinity;
    return chordStrokeNotes(hit.chord, hit.beat * beatSec, hit.mark ?? 'D', hit.level).map((note) => {
      const beat = note.when / beatSec;
      const end = Math.min(next, beat + (note.muted ? MUTED_CAP : ring) / beatSec);
      return { beat, beats: end - beat, midi: note.midi, level: note.volume / PLUCK_PEAK };
    });
  });
}

export function backingMidiParts(hits: readonly BackingHit[], bpm: number, instrument: string): MidiPart[] {
  const beatSec = 60 / bpm;
  const guitar = guitarNotes(hits, beatSec, instrumentModel(instrument).decay);
  const bass = hits.filter((hit) => hit.kind === 'bass' && hit.chord)
    .map((hit) => ({ beat: hit.beat, beats: BASS_NOTE_SECONDS / beatSec, midi: bassMidi(hit.chord as Chord), level: hit.level }));
  const drums = hits.flatMap((hit) =>
    Object.hasOwn(GM_DRUMS, hit.kind) ? [{ beat: hit.beat, beats: DRUM_BEATS, midi: GM_DRUMS[hit.kind], level: hit.level }] : []);
  const parts: MidiPart[] = [
    { name: 'Guitare', channel: 0, program: GUITAR_PROGRAMS[isInstrument(instrument) ? instrument : 'folk'], notes: guitar },
    { name: 'Basse', channel: 1, program: BASS_PROGRAM, notes: bass },
    { name: 'Batterie', channel: MIDI_DRUM_CHANNEL, program: null, notes: drums },
  ];
  return parts.filter((part) => part.notes.length > 0);
}
