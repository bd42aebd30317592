// Reading the typed chord list of the solo generator; every notation the page writes reads back.
import type { Chord } from '../theory/chords';
import { k49ParseChord, nameSides, plainText } from '../theory/chord-parser';
import type { TimedEntry } from '../theory/timed';

export const TAB28_CHORDS_MAX = 160;
const SEPARATORS = /(?:[,;|\n\r–—]+|\s-\s)+/;
const RESTS = ['silence', 'pause'];

/** A chord only when every side of "Lam · Am" names one: a trailing "Am Fa Do" is not swallowed. */
function wholeChord(piece: string): Chord | null {
  return nameSides(piece).every((side) => k49ParseChord(side)) ? k49ParseChord(piece) : null;
}

/** A piece that is no single name may be names separated by spaces, as the page lists them ("Lam · Am Fa Do"). */
function readPiece(piece: string): Chord[] | null {
  const whole = wholeChord(piece);
  if (whole) return [whole];
  const words = piece.replace(/\s*·\s*/g, '·').split(/\s+/);
  const chords = words.map(wholeChord);
  return words.length > 1 && chords.every(Boolean) ? (chords as Chord[]) : null;
}

/** One 4-beat entry per piece, or null when a piece is unknown or the count is outside 1..24. */
export function tab28ParseChords(text: string): TimedEntry[] | null {
  const pieces = text.split(SEPARATORS).map((piece) => piece.trim()).filter(Boolean);
  const entries: TimedEntry[] = [];
  for (const piece of pieces) {
    if (RESTS.includes(plainText(piece))) {
      entries.push({ rest: true, beats: 4 });
      continue;
    }
    const chords = readPiece(piece);
    if (!chords) return null;
    entries.push(...chords.map((chord) => ({ root: chord.root, quality: chord.quality, beats: 4 })));
  }
  return entries.length >= 1 && entries.length <= 24 ? entries : null;
}
