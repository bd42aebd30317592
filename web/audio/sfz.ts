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

const isWordChar = (c: string) => /[A-Za-z0-9_]/.test(c);
const isDigit = (c: string) => c >= '0' && c <= '9';
const endsBare = (c: string) => c === '<' || /\s/.test(c);

/**
 * Every `name=value` of a segment, in one pass: a name is a run of word characters (leading digits
 * dropped) right before "="; a value is quoted, or runs to the next space or "<". Linear time even on
 * a huge line without "=", where a backtracking pattern would take quadratic time.
 */
export function sfzOpcodes(segment: string): [name: string, value: string][] {
  const found: [string, string][] = [];
  const n = segment.length;
  let i = 0;
  while (i < n) {
    if (!isWordChar(segment[i])) {
      i++;
      continue;
    }
    let end = i;
    while (end < n && isWordChar(segment[end])) end++;
    let start = i;
    while (start < end && isDigit(segment[start])) start++;
    i = end;
    if (segment[end] !== '=' || start === end) continue;
    const from = end + 1;
    const quote = segment[from];
    const close = quote === '"' || quote === "'" ? segment.indexOf(quote, from + 1) : -1;
    if (close >= 0) {
      found.push([segment.slice(start, end), segment.slice(from + 1, close)]);
      i = close + 1;
      continue;
    }
    // An unclosed quote is part of a bare value.
    let stop = from;
    while (stop < n && !endsBare(segment[stop])) stop++;
    found.push([segment.slice(start, end), segment.slice(from, stop)]);
    i = stop;
  }
  return found;
}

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
    for (const [name, value] of sfzOpcodes(segment)) target[name.toLowerCase()] = value;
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
