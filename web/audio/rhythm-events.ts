// Lays the whole accompaniment of a queue on one half-beat grid: guitar strokes, bass notes, drums.
import { k33IsRest } from '../theory/chords';
import { k33SpanEntries, type Span } from '../theory/timed';
import type { RhythmSettings } from './rhythm-settings';
import { REST_MARK, rhythmStyle } from './rhythm-styles';

export type RhythmEventKind = 'guitar' | 'bass' | 'kick' | 'snare' | 'hat';

export interface RhythmEvent {
  /** Beats from the start of the piece, a multiple of 0.5. */
  beat: number;
  kind: RhythmEventKind;
  /** The timed entry (guitar and bass only). */
  chord?: unknown;
  /** Stroke mark (guitar only). */
  mark?: string;
  /** Queue index of the entry sounding at that beat. */
  index: number;
  energy: number;
}

export interface RhythmPlan<T = unknown> {
  /** In time order; within a half beat: guitar, bass, kick, snare, hat. */
  events: RhythmEvent[];
  ranges: Span<T>[];
  totalBeats: number;
}

export interface RhythmOptions {
  guitar?: boolean;
  bass?: boolean;
  drums?: boolean;
  energy?: number;
}

const BOUNDARY = 1e-8;
const ON_CHANGE = 1e-7;

export function k33BuildRhythmEvents<T>(
  queue: readonly T[] | null | undefined,
  settings: Pick<RhythmSettings, 'style' | 'beats' | 'drumsDuringRests'>,
  options: RhythmOptions = {},
): RhythmPlan<T> {
  const ranges = k33SpanEntries(queue, settings.beats);
  const totalBeats = ranges.length ? ranges[ranges.length - 1].end : 0;
  const pattern = rhythmStyle(settings.style).symbol;
  const everyHalfBeatHat = settings.style === 'reggae';
  const energy = options.energy ?? 1;
  const events: RhythmEvent[] = [];
  // Ranges are contiguous and in order, so one pointer that only moves forward finds each beat's
  // entry: the whole build stays linear in the length of the queue.
  let r = 0;
  const halfBeats = Math.round(2 * totalBeats);
  for (let h = 0; h < halfBeats; h++) {
    const beat = h / 2;
    while (r < ranges.length && beat >= ranges[r].end - BOUNDARY) r++;
    const range = ranges[r];
    if (!range || beat < range.start - BOUNDARY) continue;
    // The pattern runs on the piece's own grid, not from each chord change.
    const within = h % 8;
    const onChange = Math.abs(beat - range.start) < ON_CHANGE;
    const rest = k33IsRest(range.chord);
    if (rest && !settings.drumsDuringRests) continue;
    const index = range.index;
    const mark = onChange ? 'D' : pattern[within];
    if (!rest && mark !== REST_MARK && options.guitar !== false) {
      events.push({ beat, kind: 'guitar', chord: range.chord, mark, index, energy });
    }
    if (!rest && (onChange || h % 4 === 0) && options.bass !== false) {
      events.push({ beat, kind: 'bass', chord: range.chord, index, energy });
    }
    if (options.drums !== false) {
      if (within % 4 === 0) events.push({ beat, kind: 'kick', index, energy });
      if (within % 4 === 2) events.push({ beat, kind: 'snare', index, energy });
      if (within % 2 === 0 || everyHalfBeatHat) events.push({ beat, kind: 'hat', index, energy });
    }
  }
  return { events, ranges, totalBeats };
}
