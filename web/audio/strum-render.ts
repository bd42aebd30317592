// Recorded-style guitar strums for the chord check's tests and bench: a MIDI file of strums
// rendered by fluidsynth with Debian's General MIDI soundfont (Node only).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2';

/** General MIDI guitars: nylon, steel, clean electric. */
export const GUITARS = { nylon: 24, steel: 25, clean: 27 } as const;
export type GuitarKind = keyof typeof GUITARS;
const KINDS = Object.keys(GUITARS) as GuitarKind[];

export interface Strum {
  guitar: GuitarKind;
  /** Sounding MIDI notes, lowest string first. */
  notes: readonly number[];
  /** Milliseconds between two strings. */
  spreadMs: number;
  velocity: number;
  /** How long the strings ring before they are damped, seconds. */
  ringSeconds: number;
}

/** Gap after each strum's damping, so that one strum's tail never reaches the next frame. */
const GAP_SECONDS = 1.2;
const TICKS_PER_SECOND = 1000;

function varLen(n: number): number[] {
  const bytes = [n & 0x7f];
  for (let v = n >> 7; v > 0; v >>= 7) bytes.unshift((v & 0x7f) | 0x80);
  return bytes;
}

/** Start time of each strum, in seconds from the file's start. */
export function strumStarts(strums: readonly Strum[]): number[] {
  let at = 0.2;
  return strums.map((s) => {
    const start = at;
    at += s.ringSeconds + GAP_SECONDS;
    return start;
  });
}

/** A one-track MIDI file, one channel per guitar (500 ticks per beat at 120 BPM: one tick per millisecond). */
export function strumMidi(strums: readonly Strum[]): Uint8Array {
  const events: { tick: number; bytes: number[] }[] = [];
  const starts = strumStarts(strums);
  strums.forEach((s, i) => {
    const start = Math.round(starts[i] * TICKS_PER_SECOND);
    const end = start + Math.round(s.ringSeconds * TICKS_PER_SECOND);
    const channel = KINDS.indexOf(s.guitar);
    s.notes.forEach((note, k) => {
      events.push({ tick: start + Math.round(k * s.spreadMs), bytes: [0x90 | channel, note, s.velocity] });
      events.push({ tick: end, bytes: [0x80 | channel, note, 0] });
    });
  });
  events.sort((a, b) => a.tick - b.tick || a.bytes[0] - b.bytes[0]);
  const track: number[] = [0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20, ...KINDS.flatMap((kind, channel) => [0, 0xc0 | channel, GUITARS[kind]])];
  let last = 0;
  for (const e of events) {
    track.push(...varLen(e.tick - last), ...e.bytes);
    last = e.tick;
  }
  track.push(0, 0xff, 0x2f, 0);
  const header = [0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xf4];
  const length = [(track.length >>> 24) & 0xff, (track.length >>> 16) & 0xff, (track.length >>> 8) & 0xff, track.length & 0xff];
  return Uint8Array.from([...header, 0x4d, 0x54, 0x72, 0x6b, ...length, ...track]);
}

/** Mono samples of a 16-bit or float WAV (the first channel). */
export function readWav(bytes: Uint8Array): { samples: Float32Array; sampleRate: number } {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let offset = 12;
  let channels = 1;
  let bits = 16;
  let format = 1;
  let sampleRate = 0;
  while (offset + 8 <= bytes.length) {
    const id = String.fromCharCode(...bytes.subarray(offset, offset + 4));
    const size = view.getUint32(offset + 4, true);
    const body = offset + 8;
    if (id === 'fmt ') {
      format = view.getUint16(body, true);
      channels = view.getUint16(body + 2, true);
      sampleRate = view.getUint32(body + 4, true);
      bits = view.getUint16(body + 14, true);
    } else if (id === 'data') {
      const step = (bits / 8) * channels;
      const count = Math.floor(Math.min(size, bytes.length - body) / step);
      const samples = new Float32Array(count);
      for (let i = 0; i < count; i++) {
        const at = body + i * step;
        samples[i] = format === 3 ? view.getFloat32(at, true) : view.getInt16(at, true) / 32768;
      }
      return { samples, sampleRate };
    }
    offset = body + size + (size & 1);
  }
  throw new Error('WAV sans données');
}

/** Renders the strums one after another, mono, at the given rate. */
export function renderStrums(strums: readonly Strum[], sampleRate: number): Float32Array {
  const dir = mkdtempSync(join(tmpdir(), 'vonka-strums-'));
  try {
    const midi = join(dir, 'strums.mid');
    const wav = join(dir, 'strums.wav');
    writeFileSync(midi, strumMidi(strums));
    const run = spawnSync('fluidsynth', ['-ni', '-q', '-g', '0.6', '-r', String(sampleRate), '-T', 'wav', '-F', wav, SOUNDFONT, midi], { encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`fluidsynth: ${run.error?.message ?? run.stderr}`);
    const { samples, sampleRate: rate } = readWav(readFileSync(wav));
    if (rate !== sampleRate) throw new Error(`fluidsynth a rendu à ${rate} Hz`);
    return samples;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** The 16384 samples that end `afterSeconds` after the strum's first string. */
export function frameAt(audio: Float32Array, sampleRate: number, strumStart: number, afterSeconds: number, size = 16384): Float32Array {
  const end = Math.round((strumStart + afterSeconds) * sampleRate);
  return audio.slice(Math.max(0, end - size), end);
}
