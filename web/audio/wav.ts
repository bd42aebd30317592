// 16-bit PCM WAV files from rendered audio: mono or stereo, loud mixes brought down to a 0.95 peak.

/** The part of an AudioBuffer the writer reads, so tests can hand it plain arrays. */
export interface PcmSource {
  readonly numberOfChannels: number;
  readonly length: number;
  readonly sampleRate: number;
  getChannelData(channel: number): Float32Array;
}

const HEADER_BYTES = 44;
const PEAK = 0.95;
const LITTLE_ENDIAN = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

export function wavByteLength(frames: number, channels: number): number {
  return HEADER_BYTES + frames * channels * 2;
}

export function pcm16Wave(buffer: PcmSource): Uint8Array<ArrayBuffer> {
  const channels = Math.min(2, buffer.numberOfChannels);
  const frames = buffer.length;
  const data = Array.from({ length: channels }, (_, c) => buffer.getChannelData(c));
  let peak = 0;
  for (const samples of data) for (let i = 0; i < frames; i++) peak = Math.max(peak, Math.abs(samples[i]));
  // Quiet mixes are never raised: only a peak above the ceiling changes the level.
  const factor = peak > PEAK ? PEAK / peak : 1;
  const bytes = new Uint8Array(wavByteLength(frames, channels));
  const view = new DataView(bytes.buffer);
  const text = (offset: number, value: string) => {
    for (let i = 0; i < value.length; i++) view.setUint8(offset + i, value.charCodeAt(i));
  };
  text(0, 'RIFF');
  view.setUint32(4, bytes.length - 8, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, channels, true);
  view.setUint32(24, buffer.sampleRate, true);
  view.setUint32(28, buffer.sampleRate * channels * 2, true);
  view.setUint16(32, channels * 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, frames * channels * 2, true);
  // A typed array writes in one pass per channel, far faster than a DataView call per sample; it
  // truncates toward zero as Math.trunc does, and stores NaN as 0.
  const pcm = new Int16Array(bytes.buffer, HEADER_BYTES, frames * channels);
  data.forEach((samples, c) => {
    for (let i = 0, o = c; i < frames; i++, o += channels) {
      const s = samples[i] * factor;
      pcm[o] = s >= 1 ? 32767 : s <= -1 ? -32768 : s < 0 ? s * 32768 : s * 32767;
    }
  });
  // The typed array used the platform's byte order; WAV samples are little-endian.
  if (!LITTLE_ENDIAN) for (let i = HEADER_BYTES; i < bytes.length; i += 2) [bytes[i], bytes[i + 1]] = [bytes[i + 1], bytes[i]];
  return bytes;
}

const NAME_MAX = 45;
const NAME_FALLBACK = 'vonka';

/** The export's file name: the title in plain ASCII letters, digits, "_" and "-", then "_mix.wav". */
export function waveFileName(title: string): string {
  const base = (title || NAME_FALLBACK)
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^A-Za-z0-9_-]+/g, '_')
    .slice(0, NAME_MAX);
  return `${base || NAME_FALLBACK}_mix.wav`;
}
