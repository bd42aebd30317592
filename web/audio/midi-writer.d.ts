// The writer half of midi-file alone, so the page does not carry its reader.
declare module 'midi-file/lib/midi-writer' {
  import type { MidiData, MidiWriteOption } from 'midi-file';
  export default function writeMidi(data: MidiData, opts?: MidiWriteOption): number[];
}
