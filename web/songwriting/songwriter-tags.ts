// Chord tags inside lyrics: "[Lam]chemin" puts Lam above the word that follows it.

/** A shown tag: 1 to 34 characters, no closing bracket, no line break. */
const TAG = /\[([^\]\r\n]{1,34})\]/g;
/** What insertion counts to find its grid entry: any bracketed group. */
const GROUP = /\[[^\]]+\]/g;

export const NBSP = '\u00a0';

/** One column of a lyrics line: the chord above (NBSP when none) and the text below. */
export interface SwPiece {
  chord: string;
  text: string;
}

/** The line's pieces, or null for a line without tags (shown as plain text). */
export function swLinePieces(line: string): SwPiece[] | null {
  const tags = [...line.matchAll(TAG)];
  if (tags.length === 0) return null;
  const pieces: SwPiece[] = [];
  const lead = line.slice(0, tags[0].index);
  if (lead) pieces.push({ chord: NBSP, text: lead });
  tags.forEach((tag, i) => {
    const start = tag.index + tag[0].length;
    const end = i + 1 < tags.length ? tags[i + 1].index : line.length;
    pieces.push({ chord: tag[1], text: line.slice(start, end) || NBSP });
  });
  return pieces;
}

/** The lyrics' lines, carriage returns dropped. */
export function swLyricsLines(lyrics: string): string[] {
  return lyrics.replace(/\r/g, '').split('\n');
}

/** The inner texts of the shown tags, in order. */
export function swTagTexts(lyrics: string): string[] {
  return [...lyrics.matchAll(TAG)].map((tag) => tag[1]);
}

/** The grid entry an insertion at `cursor` uses: one per group already before it, the last at most. */
export function swInsertIndex(lyrics: string, cursor: number, gridLength: number): number {
  const before = lyrics.slice(0, cursor).match(GROUP)?.length ?? 0;
  return Math.min(before, gridLength - 1);
}

/** The lyrics with `tag` in place of the selection, and where the cursor goes (right after it). */
export function swInsertTag(lyrics: string, start: number, end: number, tag: string): { lyrics: string; cursor: number } {
  const inserted = `[${tag}]`;
  return { lyrics: lyrics.slice(0, start) + inserted + lyrics.slice(end), cursor: start + inserted.length };
}
