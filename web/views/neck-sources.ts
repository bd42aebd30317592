// The interactive necks the features draw. Each owner registers its neck by the id of its frame, with
// its information line and what it shows; the common redraw and the tool bars go through them all.
import type { Chord } from '../theory/chords';
import type { FretboardOpts } from '../theory/neck-state';

/** How a neck's owner describes it. */
export interface NeckSource {
  /** The id of the neck's information line. */
  info: string;
  /** The chord shown, or null for the key's scale. */
  chord?: () => Chord | null;
  /** Notes to highlight instead of the chord's or the scale's (a lesson's scale). */
  opts?: () => FretboardOpts | undefined;
  /** False while the neck is out of sight (a closed lesson topic): the common redraw skips it. */
  shown?: () => boolean;
  /** False for a neck that never shows a chord to hear string by string (a lesson's scale). */
  arpeggio?: boolean;
}

const sources = new Map<string, NeckSource>();

export function registerNeck(target: string, source: NeckSource): void {
  sources.set(target, source);
}

export function neckSource(target: string): NeckSource | undefined {
  return sources.get(target);
}

/** The registered necks, in the order they were registered. */
export function neckTargets(): string[] {
  return [...sources.keys()];
}

export function k484ChordForTarget(target: string): Chord | null {
  return neckSource(target)?.chord?.() ?? null;
}
