// The SFZ subset the sample banks read: regions (with their group's opcodes) that name a sample.
import { realNoteNameToMidi } from './note-names';

export interface SfzRegion {
  /** The sample path, with "/" separators. */
  name: string;
  midi: number;
  vel: number;
}

type Opcodes = Record<string, string>;

const HEADER = /<(region|group|global|control)>/gi;
const OPCODE = /([A-Za-z_][A-Za-z0-9_]*)=(?:"([^"]*)"|'([^']*)'|([^\s<]*))/g;

function layerOf(hivel: string | undefined): number {
  const top = hivel === undefined ? 96 : Number(hivel);
  return top >= 100 ? 3 : top < 54 ? 1 : 2;
}

function pitchOf(opcodes: Opcodes): number {
  const named = opcodes.pitch_keycenter === undefined ? undefined : realNoteNameToMidi(opcodes.pitch_keycenter);
  if (named !== undefined) return named;
  const first = [opcodes.pitch_keycenter, opcodes.key, opcodes.lokey].find((v) => v !== undefined);
  return first === undefined ? NaN : Number(first);
}

export function realParseSfz(text: string): SfzRegion[] {
  const regions: Opcodes[] = [];
  let group: Opcodes = {};
  // Where the opcodes of the text being read go: the open region, the group, or nowhere (global, control).
  let target: Opcodes | null = group;

  const read = (segment: string) => {
    if (!target) return;
    for (const [, name, doubleQuoted, singleQuoted, bare] of segment.matchAll(OPCODE)) {
      target[name.toLowerCase()] = doubleQuoted ?? singleQuoted ?? bare;
    }
  };

  for (const rawLine of text.split(/\r\n|\r|\n/)) {
    const comment = rawLine.indexOf('//');
    const line = (comment >= 0 ? rawLine.slice(0, comment) : rawLine).trim();
    if (!line) continue;
    let last = 0;
    for (const header of line.matchAll(HEADER)) {
      read(line.slice(last, header.index));
      last = header.index + header[0].length;
      const kind = header[1].toLowerCase();
      if (kind === 'region') {
        target = { ...group };
        regions.push(target);
      } else if (kind === 'group') {
        group = {};
        target = group;
      } else {
        target = null;
      }
    }
    read(line.slice(last));
  }

  return regions
    .filter((opcodes) => !!opcodes.sample)
    .map((opcodes) => ({ name: opcodes.sample.replace(/\\/g, '/'), midi: pitchOf(opcodes), vel: layerOf(opcodes.hivel) }))
    .filter((region) => Number.isFinite(region.midi) && region.midi >= 20 && region.midi <= 110);
}
