// Which chords the accompaniment follows: the composer's progression when chosen, else the solo's own.
import type { TimedEntry } from '../theory/timed';
import { tab28ParseChords } from './solo-chords';

export interface ChordSources {
  /** The composer's progression, given only when the accompaniment follows it and it is not empty. */
  composer: readonly TimedEntry[] | null;
  /** The chords the last generated solo was written over. */
  generated: readonly TimedEntry[] | null;
  /** The generator's typed chord list. */
  typed: string;
}

export function tab29ChooseChords({ composer, generated, typed }: ChordSources): readonly TimedEntry[] {
  if (composer?.length) return composer;
  if (generated?.length) return generated;
  return tab28ParseChords(typed) ?? [];
}
