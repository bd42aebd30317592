// The chord sources the Sound Studio renders, exports as MIDI and previews. The feature that owns each
// one registers it, so the audio layer never reads a feature's state.
import type { QueueItem } from './transport';

export type WaveSource = 'progression' | 'song' | 'songwriter';

export interface ExportSource {
  queue: () => QueueItem[];
  title: () => string;
  /** The MIDI file's name, after the source's own JSON file. */
  midiName: () => string;
}

const NONE: ExportSource = { queue: () => [], title: () => '', midiName: () => '' };
const sources = new Map<WaveSource, ExportSource>();

export function registerExportSource(name: WaveSource, source: ExportSource): void {
  sources.set(name, source);
}

/** A source whose feature is absent has no chords, so every export refuses it as empty. */
export function exportSource(name: WaveSource): ExportSource {
  return sources.get(name) ?? NONE;
}
