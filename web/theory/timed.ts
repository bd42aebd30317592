// Timed chord entries: the unit of every chord sequence (progression, sections, backings).
// A bad length is never an error: it reads as the fallback, then as 4.
import { k33IsRest, type Chord, type ChordOrRest } from './chords';

export const K33_BEATS: readonly number[] = [0.5, 1, 2, 3, 4, 6, 8, 12, 16];
/** Float sums of lengths drift; a boundary within this distance counts as reached. */
const EPSILON = 1e-7;

export type TimedEntry = ChordOrRest & { beats: number };
/** A timed entry, or a queue item that holds one under `chord` and may override its length. */
export type SequenceItem = { beats?: unknown; chord?: unknown } | ChordOrRest;

export interface Span<T> {
  entry: T;
  chord: unknown;
  start: number;
  end: number;
  index: number;
}

function allowedLength(value: unknown): number | null {
  if (typeof value !== 'number' && typeof value !== 'string') return null;
  const beats = Number(value);
  return K33_BEATS.includes(beats) ? beats : null;
}

export function k33Beats(entry: unknown, fallback: unknown = 4): number {
  const own = typeof entry === 'object' && entry !== null ? (entry as { beats?: unknown }).beats : undefined;
  return allowedLength(own) ?? allowedLength(fallback) ?? 4;
}

export function k33Chord(entry: ChordOrRest & { beats?: unknown }, fallback: unknown = 4): TimedEntry {
  const beats = k33Beats(entry, fallback);
  if (k33IsRest(entry)) return { rest: true, beats };
  const { root, quality } = entry as Chord;
  return { root, quality, beats };
}

/** The entry a list item stands for: a queue item's `chord`, else the item itself. */
function entryOf(item: unknown): unknown {
  const chord = typeof item === 'object' && item !== null ? (item as { chord?: unknown }).chord : undefined;
  return chord ?? item;
}

/** A queue item's own length wins over its chord's. */
function itemBeats(item: unknown, fallback: unknown): number {
  const own = typeof item === 'object' && item !== null ? (item as { beats?: unknown }).beats : undefined;
  return k33Beats(own === undefined || own === null ? entryOf(item) : item, fallback);
}

const isChordItem = (item: unknown) => Boolean(item) && !k33IsRest(entryOf(item));

export function k34FirstChord<T>(list: readonly T[] | null | undefined): T | null {
  return list?.find(isChordItem) ?? null;
}

export function k34LastChord<T>(list: readonly T[] | null | undefined): T | null {
  return [...(list ?? [])].reverse().find(isChordItem) ?? null;
}

export function k33Total(list: readonly unknown[] | null | undefined, fallback: unknown = 4): number {
  return (list ?? []).reduce<number>((sum, item) => sum + itemBeats(item, fallback), 0);
}

export function k33SpanEntries<T>(list: readonly T[] | null | undefined, fallback: unknown = 4): Span<T>[] {
  let start = 0;
  return (list ?? []).map((entry, index) => {
    const end = start + itemBeats(entry, fallback);
    const span = { entry, chord: entryOf(entry), start, end, index };
    start = end;
    return span;
  });
}

/** Position of `beat` inside a loop of `total` beats, never negative. */
const inLoop = (beat: number, total: number) => ((beat % total) + total) % total;

/** The item sounding at `beat`; the list loops forever and an item starts exactly on its first beat. */
export function k33FindChord<T>(list: readonly T[] | null | undefined, beat: number): T | null {
  if (!list?.length) return null;
  const total = k33Total(list);
  if (total <= 0) return list[0];
  let position = inLoop(beat, total);
  for (const item of list) {
    const length = itemBeats(item, 4);
    if (position < length - EPSILON) return item;
    position -= length;
  }
  return list[list.length - 1];
}

/** Beats from `beat` to the start of the next rest, looping; 999 for an empty list. */
export function k34BeatsUntilPause(list: readonly unknown[] | null | undefined, beat: number): number {
  const spans = k33SpanEntries(list);
  const total = spans.length ? spans[spans.length - 1].end : 0;
  if (total <= 0) return 999;
  const position = inLoop(beat, total);
  const rests = spans.filter((span) => k33IsRest(span.chord));
  const next = rests.find((span) => span.start > position + EPSILON);
  if (next) return next.start - position;
  return total - position + (rests.length ? rests[0].start : total);
}

// Made on first use: a page's first Intl formatter loads the locale's data, tens of milliseconds in a
// fresh browser process, and the boot seldom needs one.
let frenchNumber: Intl.NumberFormat | undefined;

export function k33Display(value: number): string {
  if (Number.isInteger(value)) return String(value);
  frenchNumber ??= new Intl.NumberFormat('fr-FR', { maximumFractionDigits: 2, useGrouping: false });
  return frenchNumber.format(value);
}

export function k33DurLabel(value: number): string {
  return `${k33Display(value)} temps`;
}
