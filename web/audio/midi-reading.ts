// Test helper: a MIDI file read back by an independent reader, every event at its absolute tick.
import { read, type AnyEvent } from 'midifile-ts';

export interface ReadNote {
  track: number;
  channel: number;
  tick: number;
  end: number;
  midi: number;
  velocity: number;
}

export interface ReadMidi {
  format: number;
  ticksPerBeat: number;
  trackNames: string[];
  tempos: { tick: number; bpm: number }[];
  meters: { tick: number; meter: string }[];
  markers: { tick: number; text: string }[];
  programs: { track: number; channel: number; program: number }[];
  controllers: { track: number; channel: number; tick: number; controller: number; value: number }[];
  bends: { track: number; channel: number; tick: number; value: number }[];
  notes: ReadNote[];
}

export function readMidi(bytes: Uint8Array): ReadMidi {
  const file = read(bytes);
  const out: ReadMidi = {
    format: file.header.formatType, ticksPerBeat: file.header.ticksPerBeat, trackNames: [], tempos: [], meters: [], markers: [],
    programs: [], controllers: [], bends: [], notes: [],
  };
  file.tracks.forEach((events: AnyEvent[], track) => {
    let tick = 0;
    const open = new Map<string, ReadNote[]>();
    for (const event of events) {
      tick += event.deltaTime;
      if (event.type === 'meta') {
        if (event.subtype === 'trackName') out.trackNames[track] = event.text;
        if (event.subtype === 'setTempo') out.tempos.push({ tick, bpm: 60_000_000 / event.microsecondsPerBeat });
        if (event.subtype === 'timeSignature') out.meters.push({ tick, meter: `${event.numerator}/${event.denominator}` });
        if (event.subtype === 'marker') out.markers.push({ tick, text: event.text });
        continue;
      }
      if (event.type !== 'channel') continue;
      const { channel } = event;
      if (event.subtype === 'programChange') out.programs.push({ track, channel, program: event.value });
      if (event.subtype === 'controller') out.controllers.push({ track, channel, tick, controller: event.controllerType, value: event.value });
      if (event.subtype === 'pitchBend') out.bends.push({ track, channel, tick, value: event.value });
      const key = `${channel}:${'noteNumber' in event ? event.noteNumber : ''}`;
      if (event.subtype === 'noteOn' && event.velocity > 0) {
        const note = { track, channel, tick, end: -1, midi: event.noteNumber, velocity: event.velocity };
        out.notes.push(note);
        open.set(key, [...(open.get(key) ?? []), note]);
      } else if (event.subtype === 'noteOff' || event.subtype === 'noteOn') {
        const note = open.get(key)?.shift();
        if (note) note.end = tick;
      }
    }
  });
  return out;
}
