// What the rhythm panel says: the playing line, the pattern cells and the preview queue.
import { k33IsRest, type ChordOrRest } from '../theory/chords';
import { mode, tonic } from '../theory/key-state';
import { chordName } from '../theory/names';
import { k33DurLabel, k34FirstChord } from '../theory/timed';
import { rhythmStyle } from './rhythm-styles';
import type { QueueItem, TransportMark } from './transport';

export const RHYTHM_LEGEND = ' D = vers le bas, U = vers le haut, X = coup étouffé, · = silence.';

type SectionLabel = (section: unknown) => string | undefined;

/** The song structure and the songwriter name their sections here; the structure's name wins. */
export const sectionLabels: { song?: SectionLabel; songwriter?: SectionLabel } = {};

function sectionLabel(section: unknown): string {
  return sectionLabels.song?.(section) ?? sectionLabels.songwriter?.(section) ?? 'Section';
}

const hasSection = (item: QueueItem | undefined) => item?.section !== undefined && item.section !== null && item.section !== '';

/** "▶ [section · ]chord · length · n / total" for the entry being played. */
export function playingLine(mark: TransportMark): string {
  const { queue, ranges } = mark.transport;
  const range = ranges[mark.index];
  const item = queue[mark.index];
  const section = hasSection(item) ? `${sectionLabel(item.section)} · ` : '';
  return `▶ ${section}${chordName(range.chord as ChordOrRest)} · ${k33DurLabel(range.end - range.start)} · ${mark.index + 1} / ${queue.length}`;
}

export interface RhythmCell {
  mark: string;
  count: string;
}

/** The style's eight half beats with their counts: 1, 1 &, 2, 2 & … */
export function rhythmCells(style: unknown): RhythmCell[] {
  return rhythmStyle(style).symbol.map((mark, i) => ({ mark, count: `${(i >> 1) + 1}${i % 2 ? ' &' : ''}` }));
}

/** Two entries of the progression's first chord, else of the key's tonic chord; default lengths. */
export function previewQueue(progression: readonly unknown[]): QueueItem[] {
  const first = k34FirstChord(progression) as { root: number; quality: string } | null;
  const chord = first && !k33IsRest(first) ? { root: first.root, quality: first.quality } : { root: tonic, quality: mode === 'major' ? 'maj' : 'min' };
  return [{ chord }, { chord: { ...chord } }];
}
