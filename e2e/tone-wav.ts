// Mono 16-bit WAV files for Chromium's fake microphone and for sample files.
import { writeFileSync } from 'node:fs';

export const RATE = 44100;

export interface WavPartial {
  hz: number;
  amp: number;
  phase?: number;
}

/** The bytes of a mono 16-bit WAV at 44.1 kHz holding `count` samples drawn by `sample`. */
function pcmWav(count: number, sample: (i: number) => number): Buffer {
  const wav = Buffer.alloc(44 + count * 2);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(36 + count * 2, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(RATE, 24);
  wav.writeUInt32LE(RATE * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(count * 2, 40);
  for (let i = 0; i < count; i++) wav.writeInt16LE(Math.round(32767 * Math.max(-1, Math.min(1, sample(i)))), 44 + 2 * i);
  return wav;
}

/** The bytes of a WAV of summed sines then silence. */
export function wavBytes(parts: readonly WavPartial[], toneSeconds: number, silenceSeconds: number): Buffer {
  const tone = Math.round(toneSeconds * RATE);
  return pcmWav(tone + Math.round(silenceSeconds * RATE), (i) => {
    if (i >= tone) return 0;
    let sample = 0;
    for (const { hz, amp, phase = 0 } of parts) sample += amp * Math.sin((2 * Math.PI * hz * i) / RATE + phase);
    return sample;
  });
}

/** Recorded samples at 44.1 kHz then silence (the fake device repeats the file's last buffer). */
export function samplesWav(path: string, samples: Float32Array, silenceSeconds = 1): void {
  writeFileSync(path, pcmWav(samples.length + Math.round(silenceSeconds * RATE), (i) => samples[i] ?? 0));
}

/** Summed sines then silence: after the file ends the fake device repeats its last buffer. */
export function partialsWav(path: string, parts: readonly WavPartial[], toneSeconds = 40, silenceSeconds = 1): void {
  writeFileSync(path, wavBytes(parts, toneSeconds, silenceSeconds));
}

export function toneWav(path: string, hz: number, toneSeconds = 40, silenceSeconds = 1): void {
  partialsWav(path, [{ hz, amp: 0.4 }], toneSeconds, silenceSeconds);
}

/** Open strings strummed together, five harmonics each, weaker by 1/h. */
export function chordWav(path: string, midis: readonly number[], toneSeconds = 40): void {
  partialsWav(path, midis.flatMap((midi, s) => Array.from({ length: 5 }, (_, h) => ({
    hz: 440 * 2 ** ((midi - 69) / 12) * (h + 1), amp: 0.06 / (h + 1), phase: s * 0.7 * (h + 1),
  }))), toneSeconds);
}
