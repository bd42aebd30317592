import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { realParseSfz, sfzOpcodes } from './sfz';

describe('SFZ subset', () => {
  it('reads a region with a note-name key centre, a loud layer and a Windows path', () => {
    expect(realParseSfz('<region> pitch_keycenter=c4 hivel=127 sample=Samples\\C4.flac')).toEqual([
      { name: 'Samples/C4.flac', midi: 60, vel: 3 },
    ]);
  });

  it('gives each region a copy of its group, ignores global and control opcodes, and drops what it cannot use', () => {
    const text = [
      '// an instrument',
      '<control> default_path=ignored/ <global> hivel=10',
      '<group> hivel=53 // soft layer',
      '<region> sample="soft E2.ogg" key=40',
      '<region> lokey=45 sample=\'A2 soft.ogg\'',
      '<region> key=50 // no sample: ignored',
      '<GROUP>',
      '<Region>sample=mid.wav',
      'pitch_keycenter=55 key=99',
      '<region> sample=high.wav key=115',
      '<region> sample=low.wav lokey=19',
      '<region> sample=text.wav key=abc',
      '<region>sample=loud.wav hivel=100<region>sample=middle.wav hivel=54 key=62',
      'sample=after.wav', // text after the last header belongs to the open region
    ].join('\n');
    expect(realParseSfz(text)).toEqual([
      { name: 'soft E2.ogg', midi: 40, vel: 1 },
      { name: 'A2 soft.ogg', midi: 45, vel: 1 },
      { name: 'mid.wav', midi: 55, vel: 2 },
      { name: 'after.wav', midi: 62, vel: 2 },
    ]);
  });

  it('keeps the group opcodes a region started from even when the group changes later', () => {
    const text = '<group> key=64 <region> sample=a.wav <group> key=40 <region> sample=b.wav';
    expect(realParseSfz(text).map((r) => [r.name, r.midi])).toEqual([['a.wav', 64], ['b.wav', 40]]);
  });

  it('puts opcodes before any region into the group, and reads CRLF files', () => {
    expect(realParseSfz('hivel=20\r\n<region>\r\nsample=x.wav\r\nkey=48\r\n')).toEqual([{ name: 'x.wav', midi: 48, vel: 1 }]);
  });
});

/** The opcode pattern the reader once used: backtracks quadratically, so only short texts go through it. */
const REFERENCE = /([A-Za-z_][A-Za-z0-9_]*)=(?:"([^"]*)"|'([^']*)'|([^\s<]*))/g;

function referenceRead(line: string): [string, string][] {
  return [...line.matchAll(REFERENCE)].map(([, name, d, s, bare]) => [name, d ?? s ?? bare]);
}

/** Short texts made of what an SFZ holds, and of what trips a reader. */
const sfzish = fc.array(fc.constantFrom('<region>', '<group>', '<global>', '<control>', 'sample', 'key', 'hivel', 'pitch_keycenter',
  '=', '"', "'", ' ', '\t', '\n', '\r\n', '//', '<', '>', 'a', '9', '_', '-', 'c4', '64', '127', 'x.wav', 'é'), { maxLength: 40 }).map((parts) => parts.join(''));

describe('SFZ reader against any text', () => {
  it('reads each opcode as the pattern it replaces did', () => {
    fc.assert(fc.property(sfzish, (text) => {
      expect(sfzOpcodes(text)).toEqual(referenceRead(text));
    }), { numRuns: 5000 });
  });

  it('never throws, and gives only usable regions', () => {
    fc.assert(fc.property(fc.oneof(sfzish, fc.string({ unit: 'binary', maxLength: 200 })), (text) => {
      for (const region of realParseSfz(text)) {
        expect(typeof region.name).toBe('string');
        expect(region.name).not.toBe('');
        expect(region.midi).toBeGreaterThanOrEqual(20);
        expect(region.midi).toBeLessThanOrEqual(110);
        expect([1, 2, 3]).toContain(region.vel);
      }
    }), { numRuns: 3000 });
  });

  it('reads a megabyte line without "=" and a megabyte value', () => {
    expect(realParseSfz('a'.repeat(1 << 20))).toEqual([]);
    expect(realParseSfz(`<region> key=60 sample=${'b'.repeat(1 << 20)}`)).toEqual([{ name: 'b'.repeat(1 << 20), midi: 60, vel: 2 }]);
  });
});
