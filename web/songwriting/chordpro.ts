// ChordPro, the chord-sheet format of song-sheet apps, both ways. Writing: directives, one environment
// per section with its label, chords inline in letter form. Reading: directives long and short, inline
// chords, or plain chords written over the lyrics; chord names in letter and French forms. Whatever is
// not understood stays as text and is counted. The whole text is read before anything changes.
import { C } from '../core/config';
import type { ChordOrRest } from '../theory/chords';
import { k49ParseChord } from '../theory/chord-parser';
import { k482ChordName } from '../theory/names';
import { k33Chord, type TimedEntry } from '../theory/timed';
import { swChordFromLabel } from './songwriter-labels';
import {
  SW_AUTHOR_MAX, SW_LYRICS_MAX, SW_MAX_CHORDS, SW_MAX_SECTIONS, SW_NAME_MAX, SW_TITLE_MAX, SW_TYPES, swCleanRepeat,
  isSwType, swCreate, type SwSection, type SwSong, type SwType,
} from './songwriter-record';

export const CHORDPRO_EXTENSIONS = ['.cho', '.chopro', '.crd', '.pro', '.txt'];
export const CHORDPRO_MAX_BYTES = 256 * 1024;

const ENVIRONMENTS: Record<SwType, string> = { intro: 'verse', couplet: 'verse', refrain: 'chorus', pont: 'bridge', solo: 'verse', outro: 'verse' };
const TAG = /\[([^\]\r\n]{1,34})\]/g;

/**
 * A chord name in letters and plain ASCII, as other programs read it; null for a rest. The root keeps the
 * accidental the user typed in `typed`, else follows the key's spelling.
 */
function letterName(chord: ChordOrRest, typed = ''): string | null {
  if ('rest' in chord) return null;
  const accidental = /^\s*(?:do|ré|re|mi|fa|sol|la|si|[a-g])\s*(♭|b(?!\w)|b(?=[m0-9sadM(])|bémol|♯|#|dièse)/i.exec(typed)?.[1] ?? '';
  const spelled = /^(♭|b|bémol)$/i.test(accidental) ? C.shortFlat : /^(♯|#|dièse)$/i.test(accidental) ? C.shortSharp : null;
  const name = spelled ? spelled[chord.root] + (C.suffix[chord.quality] ?? '') : k482ChordName(chord, 'en');
  return name.replace(/♭/g, 'b').replace(/♯/g, '#');
}

/** A chord from a name in any notation the page writes or reads; a slash chord is read by its chord. */
export function chordFromName(name: string): ChordOrRest | null {
  const text = name.trim();
  const chord = swChordFromLabel(text) ?? k49ParseChord(text);
  if (chord) return 'rest' in chord ? { rest: true } : chord;
  const slash = /^([^/]+)\/[A-Ga-g][#b♯♭]?$/.exec(text) ?? /^([^/]+)\/(?:do|ré|re|mi|fa|sol|la|si)[#b♯♭]?$/i.exec(text);
  return slash ? chordFromName(slash[1]) : null;
}

export interface ChordProContext {
  tempo: number;
  /** The key as a letter name (Am, Eb). */
  key: string;
}

export function swChordPro(song: SwSong, context: ChordProContext): string {
  const lines = [`{title: ${song.title}}`];
  if (song.author) lines.push(`{artist: ${song.author}}`);
  lines.push(`{tempo: ${context.tempo}}`, `{key: ${context.key}}`);
  for (const section of song.sections) {
    const environment = ENVIRONMENTS[section.type];
    lines.push('', `{start_of_${environment}: ${section.title || SW_TYPES[section.type]}}`, `{x_vonka_section: ${section.type} ${section.repeat}}`);
    if (section.chords.length) {
      lines.push(`{x_vonka_grid: ${section.chords.map((entry) => `${letterName(entry) ?? 'silence'}:${entry.beats}`).join(' ')}}`);
    }
    if (section.lyrics) {
      lines.push(section.lyrics.replace(/\r/g, '').replace(TAG, (tag, inner: string) => {
        const chord = chordFromName(inner);
        const name = chord && letterName(chord, inner);
        return name ? `[${name}]` : tag;
      }));
    }
    lines.push(`{end_of_${environment}}`);
  }
  return lines.join('\n') + '\n';
}

export interface ChordProReading {
  song: SwSong;
  tempo: number | null;
  key: string | null;
  unknownDirectives: number;
  unknownChords: number;
  /** Sections beyond the song's limit, left out. */
  droppedSections: number;
}

export type ChordProResult = { ok: true; reading: ChordProReading } | { ok: false; reason: string };

/** "{name}", "{name: value}" or "{name value}"; read without a backtracking pattern, whatever the line's length. */
function directiveOf(line: string): { name: string; value: string } | null {
  const trimmed = line.trim();
  if (!trimmed.startsWith('{') || !trimmed.endsWith('}')) return null;
  const inner = trimmed.slice(1, -1).trimStart();
  const name = /^[A-Za-z_][\w-]*/.exec(inner)?.[0];
  const rest = name ? inner.slice(name.length) : '';
  if (!name || (rest && !/^[:\s]/.test(rest))) return null;
  return { name, value: rest.replace(/^\s*:?/, '').trim() };
}

const ALIASES: Record<string, string> = {
  t: 'title', st: 'subtitle', c: 'comment', ci: 'comment', cb: 'comment', comment_italic: 'comment', comment_box: 'comment', highlight: 'comment',
  soc: 'start_of_chorus', eoc: 'end_of_chorus', sov: 'start_of_verse', eov: 'end_of_verse', sob: 'start_of_bridge', eob: 'end_of_bridge',
  author: 'artist', composer: 'artist', lyricist: 'artist',
};
const START_TYPES: Record<string, SwType> = { verse: 'couplet', chorus: 'refrain', bridge: 'pont' };
const HEADING_TYPES: [RegExp, SwType][] = [
  [/^(intro|introduction)\b/i, 'intro'], [/^(verse|couplet)\b/i, 'couplet'], [/^(pre-?chorus|pré-?refrain|chorus|refrain)\b/i, 'refrain'],
  [/^(bridge|pont)\b/i, 'pont'], [/^(solo|instrumental|interlude)\b/i, 'solo'], [/^(outro|fin|ending|coda)\b/i, 'outro'],
];
/** "[Verse 1]", "Refrain :", "Chorus:": a short line that only names a section. */
const HEADING = /^\[?\s*([^\]:]{2,40}?)\s*\]?\s*:?$/;
const HEADING_MAX = 46;
/** Longer lines are lyrics or prose, never a line of chord names. */
const CHORD_LINE_MAX = 400;
const BAR_TOKENS = /^(\||\|\||-|\/|%|\(?x\d+\)?|\d+x|n\.?c\.?)$/i;

interface Draft {
  type: SwType;
  title: string;
  repeat: number;
  grid: TimedEntry[] | null;
  lines: string[];
  /** Opened by a ChordPro environment: its lines are the lyrics as they stand. */
  environment: boolean;
  /** Written by this page: the grid is the one it names, none when it names none. */
  own: boolean;
}

/** A line of chord names only (and bar marks), with each chord's column; null for any other line. */
function chordLine(line: string): { column: number; name: string }[] | null {
  if (line.length > CHORD_LINE_MAX || !line.trim() || line.includes('[') || line.includes('{')) return null;
  const chords: { column: number; name: string }[] = [];
  for (const match of line.matchAll(/\S+/g)) {
    if (BAR_TOKENS.test(match[0])) continue;
    if (!chordFromName(match[0])) return null;
    chords.push({ column: match.index, name: match[0] });
  }
  return chords.length ? chords : null;
}

/** Chords over a lyric line, set inline where they stood. */
function mergeChords(chords: readonly { column: number; name: string }[], lyric: string): string {
  const widest = Math.max(lyric.length, ...chords.map((chord) => chord.column));
  const padded = lyric.padEnd(widest, ' ');
  const pieces: string[] = [];
  let from = 0;
  for (const { column, name } of chords) {
    let at = Math.max(from, column);
    // A chord written over the space before a word belongs to the word.
    if (padded[at] === ' ' && /\S/.test(padded[at + 1] ?? '')) at++;
    pieces.push(padded.slice(from, at), `[${name}]`);
    from = at;
  }
  pieces.push(padded.slice(from));
  return pieces.join('').trimEnd();
}

function headingType(line: string): { type: SwType; title: string } | null {
  const trimmed = line.trim();
  const match = trimmed.length <= HEADING_MAX ? HEADING.exec(trimmed) : null;
  if (!match) return null;
  const text = match[1].trim();
  const found = HEADING_TYPES.find(([pattern]) => pattern.test(text));
  return found ? { type: found[1], title: text } : null;
}

function labelOf(value: string): string {
  const quoted = /label\s*=\s*"([^"]*)"/.exec(value);
  return (quoted ? quoted[1] : value).trim();
}

/** "Am:4 F:4 silence:2" as grid entries; null when any entry is unreadable. */
function readGrid(value: string): TimedEntry[] | null {
  const entries: TimedEntry[] = [];
  for (const token of value.trim().split(/\s+/)) {
    const [name, beats] = token.split(':');
    const chord = /^silence$/i.test(name) ? { rest: true as const } : chordFromName(name);
    if (!chord || beats === undefined) return null;
    entries.push(k33Chord({ ...chord, beats: Number(beats) }));
  }
  return entries;
}

const trimNewlines = (text: string) => {
  let start = 0;
  let end = text.length;
  while (text[start] === '\n') start++;
  while (end > start && text[end - 1] === '\n') end--;
  return text.slice(start, end);
};

/** Reads a whole ChordPro or chords-over-lyrics text; `fallbackTitle` names a song whose text names none. */
export function swReadChordPro(text: string, fallbackTitle: string): ChordProResult {
  if (/[\u0000-\u0008\u000e-\u001f\ufffd]/.test(text)) return { ok: false, reason: 'ce fichier n’est pas du texte.' };
  const rows = text.replace(/^\ufeff/, '').replace(/\r\n?/g, '\n').split('\n');
  // Inline chords or sections make a ChordPro sheet; without any, chord lines stand over the lyrics.
  const overLyrics = !rows.some((row) => (/\[[^\]\r\n]{1,34}\]/.test(row) && !headingType(row)) || /^\s*\{\s*(start_of_|so[cvb]\s*[:}])/i.test(row));
  const drafts: Draft[] = [];
  let current: Draft | null = null;
  let inside = false;
  let title = '';
  let author = '';
  let tempo: number | null = null;
  let key: string | null = null;
  let unknownDirectives = 0;
  const open = (type: SwType, label = '', environment = false): Draft => {
    current = { type, title: label === SW_TYPES[type] ? '' : label, repeat: 1, grid: null, lines: [], environment, own: false };
    drafts.push(current);
    return current;
  };
  const content = (line: string) => (current ?? open('couplet')).lines.push(line);

  for (let i = 0; i < rows.length; i++) {
    const row = rows[i];
    if (/^\s*#/.test(row)) continue;
    const directive = directiveOf(row);
    if (directive) {
      const name = ALIASES[directive.name.toLowerCase()] ?? directive.name.toLowerCase();
      const { value } = directive;
      const start = /^start_of_(verse|chorus|bridge)$/.exec(name);
      if (name === 'title') title = value.trim();
      else if (name === 'artist') author = value.trim();
      else if (name === 'meta' && /^(artist|author)\s/i.test(value)) author = value.replace(/^\S+\s+/, '').trim();
      else if (name === 'tempo' && Number(value) > 0) tempo = Math.round(Number(value));
      else if (name === 'key' && chordFromName(value)) key = value.trim();
      else if (name === 'subtitle') continue;
      else if (start) {
        open(START_TYPES[start[1]], labelOf(value), true);
        inside = true;
      } else if (/^end_of_(verse|chorus|bridge)$/.test(name)) {
        current = null;
        inside = false;
      } else if (name === 'x_vonka_section' && current) {
        const [type, repeat] = value.trim().split(/\s+/);
        const draft: Draft = current;
        if (isSwType(type)) {
          if (draft.title === SW_TYPES[type]) draft.title = '';
          draft.type = type;
        }
        draft.repeat = swCleanRepeat(repeat);
        draft.own = true;
      } else if (name === 'x_vonka_grid' && current && readGrid(value)) (current as Draft).grid = readGrid(value);
      else if (name === 'comment') content(value.trim());
      else if (name === 'chorus') {
        const chorus = [...drafts].reverse().find((draft) => draft.type === 'refrain');
        if (chorus) drafts.push({ ...chorus, lines: [...chorus.lines] });
        else content(row.trim());
        current = null;
      } else {
        unknownDirectives++;
        content(row.trim());
      }
      continue;
    }
    const heading = inside ? null : headingType(row);
    if (heading && !(overLyrics && chordLine(row))) {
      open(heading.type, heading.title);
      continue;
    }
    const chords = overLyrics ? chordLine(row) : null;
    if (chords) {
      const next = rows[i + 1];
      const lyric = next !== undefined && next.trim() && !chordLine(next) && !directiveOf(next) && !headingType(next) && !/^\s*#/.test(next);
      if (lyric) i++;
      content(lyric ? mergeChords(chords, next) : chords.map((chord) => `[${chord.name}]`).join(' '));
      continue;
    }
    // Blank lines between sections of a sheet separate them; inside an environment they are lyrics.
    if (!row.trim() && !inside) {
      if (current && (current as Draft).lines.length) current = null;
      continue;
    }
    content(row.trimEnd());
  }

  let unknownChords = 0;
  const sections: SwSection[] = drafts.slice(0, SW_MAX_SECTIONS).map((draft) => {
    const joined = draft.lines.join('\n');
    const lyrics = draft.environment ? joined : trimNewlines(joined);
    const tags = [...lyrics.matchAll(TAG)].map((tag) => chordFromName(tag[1]));
    unknownChords += tags.filter((chord) => !chord).length;
    const grid = draft.grid ?? (draft.own ? [] : null) ?? tags.filter((chord): chord is ChordOrRest => chord !== null && !('rest' in chord)).map((chord) => k33Chord(chord));
    const section = swCreate(draft.type, grid.slice(0, SW_MAX_CHORDS), lyrics.slice(0, SW_LYRICS_MAX), draft.repeat);
    section.title = draft.title.slice(0, SW_NAME_MAX);
    return section;
  });
  if (!sections.some((section) => section.lyrics.trim() || section.chords.length)) {
    return { ok: false, reason: 'ce fichier ne contient ni paroles ni accords.' };
  }
  return {
    ok: true,
    reading: {
      song: { title: (title || fallbackTitle).slice(0, SW_TITLE_MAX), author: author.slice(0, SW_AUTHOR_MAX), sections },
      tempo, key, unknownDirectives, unknownChords, droppedSections: Math.max(0, drafts.length - SW_MAX_SECTIONS),
    },
  };
}
