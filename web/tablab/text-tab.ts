// Plain-text tablature, as tabs travel on forums and in messages: six lines from the high e to the low E,
// bar lines every four beats, technique letters around the frets. Reading it back checks the whole text
// first and names the line and column of anything it cannot read.
import { TAB26_MAX_FRET, TAB26_MAX_STEPS, tab26EmptyStep, tab27PriorFret, type Riff, type TabStep, type Tech } from '../theory/tab-model';

/** High e first, as the lines are written. */
const LINE_NAMES = ['e', 'B', 'G', 'D', 'A', 'E'];
export const TEXT_TAB_MAX_CHARS = 20000;
/** Steps read from a text tab take the grid's usual half beat. */
const STEP_BEATS = 0.5;

function token(steps: readonly TabStep[], index: number, string: number): string {
  const step = steps[index];
  const fret = step.notes[string];
  if (fret === null) return '';
  const tech = step.tech[string];
  const prior = tech === 's' ? tab27PriorFret(steps, index, string) : null;
  const before = tech === 'h' ? 'h' : tech === 'p' ? 'p' : tech === 's' ? (prior !== null && prior > fret ? '\\' : '/') : '';
  const after = tech === 'b' ? 'b' : tech === 'v' ? '~' : '';
  return before + fret + after;
}

/** The riff as text: a title line, then the six strings with a bar line every four beats. */
export function tab26TextTab(riff: Riff): string {
  const { steps } = riff;
  const tokens = steps.map((_, index) => Array.from({ length: 6 }, (__, string) => token(steps, index, string)));
  const width = 1 + Math.max(1, ...tokens.flat().map((text) => text.length));
  const bars = new Set<number>();
  let beats = 0;
  steps.forEach((step, index) => {
    beats += step.beats;
    if (index < steps.length - 1 && Math.abs(beats / 4 - Math.round(beats / 4)) < 1e-9) bars.add(index);
  });
  const lines = LINE_NAMES.map((name, line) => {
    const string = 5 - line;
    const cells = tokens.map((cell, index) => cell[string].padEnd(width, '-') + (bars.has(index) ? '|' : ''));
    // One dash before the first column, as tabs are usually written.
    return `${name}|-${cells.join('')}|`;
  });
  return [`${riff.name || 'Riff'} · ${riff.bpm} BPM`, ...lines, ''].join('\n');
}

export interface TextTabReading {
  riff: Riff;
  /** Steps beyond the grid's 64 that were left out. */
  cut: number;
  /** Dead notes (x), read as silences. */
  dead: number;
}

export type TextTabResult = { ok: true; reading: TextTabReading } | { ok: false; reason: string };

const FILLER = new Set(['-', '—', '–', '―', ' ', '(', ')', '*', '.', '=']);
const DASH = /[-—–―=]/g;
/** An optional string name (letter, French name or number) and its separator, before the body. */
const NAME = /^\s*(?:(?:[eEbBgGdDaA]|mi|si|sol|ré|re|la|Mi|Si|Sol|Ré|Re|La|MI|SI|SOL|RÉ|RE|LA)[#b]?|[1-6])?\s*(?:[|:]\s*)?/;
const TAB_MARKS = /^[-—–―=0-9hpbrsxX~/\\|()*.]+$/;
const TITLE_MAX = 120;
const TITLE = /^(.*?)\s*·\s*(\d{2,3})\s*BPM\s*$/;

interface TabLine {
  /** 1-based line number in the pasted text, and the column where the body starts (0-based). */
  number: number;
  offset: number;
  body: string;
}

interface Note {
  column: number;
  /** Column just past the token. */
  end: number;
  fret: number;
  tech: Tech;
}

const where = (line: TabLine, index: number) => `ligne ${line.number}, colonne ${line.offset + index + 1}`;

/** Mostly dashes after an optional string name, or a named string barred and made of tab marks only: a chord line or a lyric is neither. */
function isTabLine(text: string): boolean {
  const body = text.replace(NAME, '').replace(/\s+/g, '');
  const dashes = body.match(DASH)?.length ?? 0;
  return (dashes >= 3 && dashes >= 0.3 * body.length) || (/^\s*\S{1,3}\s*\|/.test(text) && dashes > 0 && TAB_MARKS.test(body));
}

/** The body of a line, its trailing words (x2, a comment) set aside. */
function bodyOf(text: string, number: number): TabLine {
  const name = text.match(NAME)?.[0] ?? '';
  let body = text.slice(name.length);
  const last = Math.max(...['|', '-', '—', '–', '―'].map((mark) => body.lastIndexOf(mark)));
  const tail = body.slice(last + 1);
  if (!/^[0-9hpbrs/\\~xX]*$/.test(tail)) body = body.slice(0, last + 1);
  return { number, offset: name.length, body: body.trimEnd() };
}

type LineReading = { notes: Note[]; dead: number[] } | { error: string };

function readLine(line: TabLine, bars: ReadonlySet<number>): LineReading {
  const notes: Note[] = [];
  const dead: number[] = [];
  const text = line.body;
  let i = 0;
  while (i < text.length) {
    const char = text[i];
    if (bars.has(i) || FILLER.has(char) || char === '|') {
      i++;
      continue;
    }
    if (char === 'x' || char === 'X') {
      dead.push(i++);
      continue;
    }
    const start = i;
    let tech: Tech = 'none';
    if ('hp/\\s'.includes(char) && /[0-9]/.test(text[i + 1] ?? '')) {
      tech = char === 'h' ? 'h' : char === 'p' ? 'p' : 's';
      i++;
    } else if ('hpbr/\\s~'.includes(char)) {
      // A technique letter standing alone between fillers changes nothing.
      i++;
      continue;
    }
    if (!/[0-9]/.test(text[i] ?? '')) return { error: `${where(line, i)}\u00a0: « ${text[i]} » n’est pas une case de tablature.` };
    const digits = /^[0-9]{1,2}/.exec(text.slice(i))![0];
    const fret = Number(digits);
    if (fret > TAB26_MAX_FRET) return { error: `${where(line, i)}\u00a0: case ${fret} hors du manche (0 à ${TAB26_MAX_FRET}).` };
    i += digits.length;
    if (text[i] === 'b') {
      if (tech === 'none') tech = 'b';
      // The target fret and a release (7b9r7) are part of the bend.
      i += /^b[0-9]{0,2}(?:r[0-9]{0,2})?/.exec(text.slice(i))![0].length;
    }
    if (text[i] === '~') {
      if (tech === 'none') tech = 'v';
      while (text[i] === '~') i++;
    }
    notes.push({ column: start, end: i, fret, tech });
  }
  return { notes, dead };
}

/** Columns where most lines of the block have a bar line. */
function barColumns(lines: readonly TabLine[]): Set<number> {
  const count = new Map<number, number>();
  for (const line of lines) [...line.body].forEach((char, i) => char === '|' && count.set(i, (count.get(i) ?? 0) + 1));
  return new Set([...count].filter(([, n]) => n >= 4).map(([i]) => i));
}

interface Block {
  /** Per string, low Mi first. */
  notes: Note[][];
  dead: number;
  length: number;
}

function readBlock(lines: readonly TabLine[]): Block | { error: string } {
  const bars = barColumns(lines);
  // Bar columns before each column, counted once.
  const widest = Math.max(...lines.map((line) => line.body.length));
  const counts = new Int32Array(widest + 1);
  for (let i = 1; i <= widest; i++) counts[i] = counts[i - 1] + (bars.has(i - 1) ? 1 : 0);
  const below = (column: number) => counts[Math.min(column, widest)];
  const notes: Note[][] = [];
  let dead = 0;
  for (const line of lines) {
    const reading = readLine(line, bars);
    if ('error' in reading) return reading;
    notes.unshift(reading.notes.map((note) => ({ ...note, column: note.column - below(note.column), end: note.end - below(note.end) })));
    dead += reading.dead.length;
  }
  const length = Math.max(...lines.map((line) => line.body.length - below(line.body.length)));
  return { notes, dead, length };
}


const startsOf = (block: Block) => [...new Set(block.notes.flat().map((note) => note.column))].sort((a, b) => a - b);

/**
 * The narrowest gap between separate notes of all blocks is one step; notes written against each other
 * (5h7) are one step apart whatever their width. A tab written here (its title line names the tempo) has
 * every step as wide as its widest note and a dash: silences then come back whatever the notes' spacing.
 */
function stepUnit(blocks: readonly Block[], own: boolean): number {
  const gaps: number[] = [];
  let widest = 1;
  for (const block of blocks) {
    const all = block.notes.flat();
    const starts = startsOf(block);
    widest = Math.max(widest, ...all.map((note) => note.end - note.column));
    for (let i = 1; i < starts.length; i++) {
      if (all.every((note) => note.column !== starts[i - 1] || note.end < starts[i])) gaps.push(starts[i] - starts[i - 1]);
    }
  }
  return gaps.length && !own ? Math.min(...gaps) : widest + 1;
}

/** Steps of one block; the first column after the bar line is the usual leading dash. */
function blockSteps(block: Block, unit: number): TabStep[] {
  const starts = startsOf(block);
  const index = new Map<number, number>();
  let step = starts.length ? Math.floor(Math.max(0, starts[0] - 1) / unit) : 0;
  starts.forEach((column, i) => {
    if (i > 0) step += Math.max(1, Math.round((column - starts[i - 1]) / unit));
    index.set(column, step);
  });
  const last = starts.length ? step + Math.max(0, Math.floor((block.length - starts[starts.length - 1]) / unit) - 1) : Math.floor(block.length / unit) - 1;
  const steps = Array.from({ length: Math.max(0, last + 1) }, () => tab26EmptyStep(STEP_BEATS));
  block.notes.forEach((notes, string) => {
    for (const note of notes) {
      const target = steps[index.get(note.column)!];
      if (target.notes[string] !== null) continue;
      target.notes[string] = note.fret;
      target.tech[string] = note.tech;
    }
  });
  return steps;
}

/** Reads a pasted tab into steps; `current` gives the name and tempo when the text names none. */
export function tab26ReadTextTab(text: string, current: Pick<Riff, 'name' | 'bpm'>): TextTabResult {
  if (text.length > TEXT_TAB_MAX_CHARS) return { ok: false, reason: `Texte trop long (${TEXT_TAB_MAX_CHARS.toLocaleString('fr-FR')} caractères maximum).` };
  const rows = text.replace(/\r\n?/g, '\n').replace(/\t/g, '    ').split('\n');
  const blocks: TabLine[][] = [];
  let run: TabLine[] = [];
  const close = () => {
    if (run.length) blocks.push(run);
    run = [];
  };
  rows.forEach((row, i) => (isTabLine(row) ? run.push(bodyOf(row, i + 1)) : close()));
  close();
  // One or two dashed lines are rules or separators, not strings.
  const systems = blocks.filter((block) => block.length > 2);
  const wrong = systems.find((block) => block.length !== 6);
  if (wrong) return { ok: false, reason: `Ligne ${wrong[0].number}\u00a0: ${wrong.length} lignes de tablature à la suite, il en faut six (de mi aigu à Mi grave).` };
  if (!systems.length) return { ok: false, reason: 'Aucune tablature à six lignes trouvée dans ce texte.' };
  const read: Block[] = [];
  for (const lines of systems) {
    const block = readBlock(lines);
    if ('error' in block) return { ok: false, reason: block.error };
    read.push(block);
  }
  const first = rows.find((row) => row.trim()) ?? '';
  const title = first.length <= TITLE_MAX ? TITLE.exec(first) : null;
  const unit = stepUnit(read, Boolean(title));
  const steps = read.flatMap((block) => blockSteps(block, unit));
  const dead = read.reduce((sum, block) => sum + block.dead, 0);
  if (!steps.some((step) => step.notes.some((fret) => fret !== null))) return { ok: false, reason: 'Cette tablature ne contient aucune note.' };
  const riff: Riff = {
    name: title ? title[1].slice(0, 80) : current.name,
    bpm: title && Number(title[2]) >= 40 && Number(title[2]) <= 200 ? Number(title[2]) : current.bpm,
    steps: steps.slice(0, TAB26_MAX_STEPS),
  };
  return { ok: true, reading: { riff, cut: Math.max(0, steps.length - TAB26_MAX_STEPS), dead } };
}

/** What the import says once the grid is filled. */
export function tab26TextTabReport(reading: TextTabReading): string {
  const parts = [`✓ Tablature lue\u00a0: ${reading.riff.steps.length} colonnes d’un demi-temps.`];
  if (reading.cut) parts.push(`La grille s’arrête à ${TAB26_MAX_STEPS} colonnes\u00a0: ${reading.cut} colonne${reading.cut > 1 ? 's' : ''} de la fin coupée${reading.cut > 1 ? 's' : ''}.`);
  if (reading.dead) parts.push(`${reading.dead} note${reading.dead > 1 ? 's' : ''} étouffée${reading.dead > 1 ? 's' : ''} (x) lue${reading.dead > 1 ? 's' : ''} comme silence${reading.dead > 1 ? 's' : ''}.`);
  return parts.join(' ');
}
