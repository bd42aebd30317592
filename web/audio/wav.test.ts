import { describe, expect, it } from 'vitest';
import { pcm16Wave, waveFileName, type PcmSource } from './wav';

function source(channels: number[][], sampleRate = 22050): PcmSource {
  return {
    numberOfChannels: channels.length,
    length: channels[0].length,
    sampleRate,
    getChannelData: (c) => Float32Array.from(channels[c]),
  };
}

function header(bytes: Uint8Array) {
  const view = new DataView(bytes.buffer);
  const text = (offset: number) => String.fromCharCode(...bytes.subarray(offset, offset + 4));
  return {
    riff: text(0), size: view.getUint32(4, true), wave: text(8), fmt: text(12), fmtSize: view.getUint32(16, true),
    pcm: view.getUint16(20, true), channels: view.getUint16(22, true), rate: view.getUint32(24, true),
    byteRate: view.getUint32(28, true), blockAlign: view.getUint16(32, true), bits: view.getUint16(34, true),
    data: text(36), dataSize: view.getUint32(40, true),
  };
}

function samples(bytes: Uint8Array): number[] {
  const view = new DataView(bytes.buffer);
  return Array.from({ length: (bytes.length - 44) / 2 }, (_, i) => view.getInt16(44 + 2 * i, true));
}

describe('pcm16Wave', () => {
  it.each([
    ['stereo', [[0, 0.1, 0.2], [0, -0.1, -0.2]], 2, 44 + 3 * 4],
    ['mono', [[0.1, 0.2, 0.3, 0.4, 0.5]], 1, 44 + 5 * 2],
    ['only the first two of three channels', [[0.1], [0.2], [0.3]], 2, 44 + 4],
  ])('%s: header fields and byte length', (_, channels, c, length) => {
    const bytes = pcm16Wave(source(channels, 22050));
    expect(bytes.length).toBe(length);
    expect(header(bytes)).toEqual({
      riff: 'RIFF', size: length - 8, wave: 'WAVE', fmt: 'fmt ', fmtSize: 16, pcm: 1, channels: c, rate: 22050,
      byteRate: 22050 * c * 2, blockAlign: c * 2, bits: 16, data: 'data', dataSize: length - 44,
    });
  });

  it.each([
    ['a loud mix is brought down to a 0.95 peak', [[1.9, -1.9, 0.95, 0]], [31128, -31129, 15564, 0]],
    ['a quiet mix is written unchanged', [[0.5, -0.5, 0.25, 0]], [16383, -16384, 8191, 0]],
    ['full scale keeps its sign asymmetry', [[0.95, -0.95]], [31128, -31129]],
  ])('%s', (_, channels, expected) => {
    expect(samples(pcm16Wave(source(channels)))).toEqual(expected);
  });

  it('interleaves the channels frame by frame', () => {
    expect(samples(pcm16Wave(source([[0.5, 0], [0, -0.5]])))).toEqual([16383, 0, 0, -16384]);
  });
});

describe('waveFileName', () => {
  it.each([
    ['Ma chanson d’été', 'Ma_chanson_d_ete_mix.wav'],
    ["Ma chanson d'été", 'Ma_chanson_d_ete_mix.wav'],
    ['', 'vonka_mix.wav'],
    ['Vonka_Progression', 'Vonka_Progression_mix.wav'],
    ['日本', '__mix.wav'],
    ['x'.repeat(60), `${'x'.repeat(45)}_mix.wav`],
  ])('%j → %s', (title, name) => {
    expect(waveFileName(title)).toBe(name);
  });
});
