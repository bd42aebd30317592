// A piece as a Standard MIDI File, format 1: a first track with the title, meter, tempo and section
// markers, then one track per part. Times are in beats; the writer turns them into ticks.
import type { MidiEvent } from 'midi-file';
import writeMidi from 'midi-file/lib/midi-writer';
import { clamp } from '../core/numbers';

export const MIDI_TICKS_PER_BEAT = 480;
export const MIDI_DRUM_CHANNEL = 9;
/** The pitch-bend range announced to the receiver, in semitones either way. */
export const MIDI_BEND_RANGE = 2;

export interface MidiNote {
  beat: number;
  beats: number;
  midi: number;
  /** 0 to 1 of the part's loudest note; written as 1 to 127. */
  level: number;
}

export interface MidiBend {
  beat: number;
  semitones: number;
}

export interface MidiPart {
  name: string;
  channel: number;
  /** General MIDI program, 0-based; null for the drum channel. */
  program: number | null;
  notes: MidiNote[];
  bends?: MidiBend[];
}

export interface MidiSong {
  title: string;
  bpm: number;
  markers?: { beat: number; text: string }[];
  parts: MidiPart[];
}

/** Meta texts are bytes: accents dropped, anything outside printable ASCII as a space. */
export function midiText(text: string): string {
  return text.normalize('NFD').replace(/\p{M}+/gu, '').replace(/[’‘]/g, '\'').replace(/[^\x20-\x7e]/g, ' ').trim().slice(0, 120);
}

const BEND_STEPS = 8;

/**
 * A note's bend as pitch-bend events. `points` give the pitch in semitones `at` seconds after the note's
 * start; each glide from the previous point is linear in semitones, as an exponential ramp of the playback
 * rate is. The bend returns to rest at the note's end.
 */
export function bendSteps(beat: number, beats: number, points: readonly { at: number; semitones: number }[], beatSec: number): MidiBend[] {
  if (!points.length) return [];
  const bends: MidiBend[] = [{ beat, semitones: 0 }];
  let from = { at: 0, semitones: 0 };
  for (const point of points) {
    for (let i = 1; i <= BEND_STEPS; i++) {
      const at = from.at + ((point.at - from.at) * i) / BEND_STEPS;
      bends.push({ beat: beat + at / beatSec, semitones: from.semitones + ((point.semitones - from.semitones) * i) / BEND_STEPS });
    }
    from = point;
  }
  if (from.semitones !== 0) bends.push({ beat: beat + beats, semitones: 0 });
  return bends;
}

export const midiVelocity = (level: number): number => Math.round(clamp(level, 0, 1) * 126) + 1;

const tick = (beat: number) => Math.max(0, Math.round(beat * MIDI_TICKS_PER_BEAT));

/** Within one tick: ends first, then controllers and bends, then starts. */
type Timed = { at: number; order: number; event: MidiEvent };

function track(timed: Timed[]): MidiEvent[] {
  timed.sort((a, b) => a.at - b.at || a.order - b.order);
  let last = 0;
  const events = timed.map(({ at, event }) => {
    event.deltaTime = at - last;
    last = at;
    return event;
  });
  events.push({ deltaTime: 0, meta: true, type: 'endOfTrack' });
  return events;
}

function partTrack(part: MidiPart): MidiEvent[] {
  const { channel } = part;
  const timed: Timed[] = [{ at: 0, order: 0, event: { deltaTime: 0, meta: true, type: 'trackName', text: midiText(part.name) } }];
  if (part.program !== null) timed.push({ at: 0, order: 1, event: { deltaTime: 0, type: 'programChange', channel, programNumber: part.program } });
  if (part.bends?.length) {
    // Registered parameter 0 (bend range) set, then deselected so later data entries change nothing.
    [[101, 0], [100, 0], [6, MIDI_BEND_RANGE], [38, 0], [101, 127], [100, 127]].forEach(([controllerType, value], i) =>
      timed.push({ at: 0, order: 2 + i, event: { deltaTime: 0, type: 'controller', channel, controllerType, value } }));
  }
  for (const note of part.notes) {
    const start = tick(note.beat);
    const end = Math.max(start + 1, tick(note.beat + note.beats));
    const noteNumber = clamp(Math.round(note.midi), 0, 127);
    timed.push({ at: start, order: 30, event: { deltaTime: 0, type: 'noteOn', channel, noteNumber, velocity: midiVelocity(note.level) } });
    timed.push({ at: end, order: 10, event: { deltaTime: 0, type: 'noteOff', channel, noteNumber, velocity: 0 } });
  }
  for (const bend of part.bends ?? []) {
    const value = clamp(Math.round((bend.semitones / MIDI_BEND_RANGE) * 8192), -8192, 8191);
    timed.push({ at: tick(bend.beat), order: 20, event: { deltaTime: 0, type: 'pitchBend', channel, value } });
  }
  return track(timed);
}

function tempoTrack(song: MidiSong): MidiEvent[] {
  const timed: Timed[] = [
    { at: 0, order: 0, event: { deltaTime: 0, meta: true, type: 'trackName', text: midiText(song.title) } },
    { at: 0, order: 1, event: { deltaTime: 0, meta: true, type: 'timeSignature', numerator: 4, denominator: 4, metronome: 24, thirtyseconds: 8 } },
    { at: 0, order: 2, event: { deltaTime: 0, meta: true, type: 'setTempo', microsecondsPerBeat: Math.round(60_000_000 / song.bpm) } },
  ];
  for (const marker of song.markers ?? []) {
    timed.push({ at: tick(marker.beat), order: 3, event: { deltaTime: 0, meta: true, type: 'marker', text: midiText(marker.text) } });
  }
  return track(timed);
}

export function midiFileBytes(song: MidiSong): Uint8Array<ArrayBuffer> {
  const tracks = [tempoTrack(song), ...song.parts.map(partTrack)];
  const bytes = writeMidi({ header: { format: 1, numTracks: tracks.length, ticksPerBeat: MIDI_TICKS_PER_BEAT }, tracks }, { running: false });
  return Uint8Array.from(bytes);
}
