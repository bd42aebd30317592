// Mono 16-bit WAV files for Chromium's fake microphone.
import { writeFileSync } from 'node:fs';

const RATE = 44100;

/** A sine tone then silence: after the file ends the fake device repeats its last buffer. */
export function toneWav(path: string, hz: number, toneSeconds = 40, silenceSeconds = 1): void {
  const tone = toneSeconds * RATE;
  const total = tone + silenceSeconds * RATE;
  const wav = Buffer.alloc(44 + total * 2);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(36 + total * 2, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(RATE, 24);
  wav.writeUInt32LE(RATE * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(total * 2, 40);
  for (let i = 0; i < tone; i++) wav.writeInt16LE(Math.round(0.4 * 32767 * Math.sin((2 * Math.PI * hz * i) / RATE)), 44 + 2 * i);
  writeFileSync(path, wav);
}
