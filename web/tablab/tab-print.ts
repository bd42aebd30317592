// The printed tab sheet's content: the header line and blocks of twelve steps, high string first.
import { frenchNumber, tab27CellMark, type Riff } from '../theory/tab-model';

export const TAB27_BLOCK = 12;
const ROWS: readonly [label: string, string: number][] = [['e', 5], ['B', 4], ['G', 3], ['D', 2], ['A', 1], ['E', 0]];

export interface PrintCell {
  mark: string;
  technique: boolean;
}

export interface PrintBlock {
  first: number;
  last: number;
  rows: { label: string; cells: PrintCell[] }[];
  durations: string;
}

export function tab27MetaLine(bpm: number, capo: number): string {
  return 'Vonk’a Tarvelle · ' + bpm + ' BPM · Capodastre : ' + (capo > 0 ? String(capo) : 'aucun')
    + ' · Cordes : e B G D A E · Techniques : h hammer-on, p pull-off, / slide, b bend (+1 ton)';
}

export function tab27PrintBlocks(riff: Riff): PrintBlock[] {
  const blocks: PrintBlock[] = [];
  for (let start = 0; start < riff.steps.length; start += TAB27_BLOCK) {
    const steps = riff.steps.slice(start, start + TAB27_BLOCK);
    blocks.push({
      first: start + 1,
      last: start + steps.length,
      rows: ROWS.map(([label, string]) => ({
        label,
        cells: steps.map((step) => ({
          mark: tab27CellMark(step, string),
          technique: step.notes[string] !== null && step.tech[string] !== 'none',
        })),
      })),
      durations: 'Durées (temps) : ' + steps.map((step) => frenchNumber(step.beats)).join(' · '),
    });
  }
  return blocks;
}
