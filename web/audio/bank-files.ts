// From the files the user picked to the notes a bank loads: audio files named by pitch, SFZ regions
// overriding the names.
import { chooseBankFiles } from './bank-choice';
import { realParseMidiFromName, realVelocityFromName } from './note-names';
import type { SfzRegion } from './sfz';

const isAudioFileName = (name: string) => /\.(?:wav|ogg|flac|mp3)$/i.test(name);
export const isSfzFileName = (name: string) => /\.sfz$/i.test(name);

const lastPart = (path: string) => path.slice(path.lastIndexOf('/') + 1);

export interface PlannedFile<F> {
  file: F;
  midi: number;
  vel: number;
}

/** The audio files to load, with their pitch and layer; user files must lie within MIDI 35–90. */
export function planBankFiles<F extends { name: string }>(files: readonly F[], regions: readonly SfzRegion[]): PlannedFile<F>[] {
  const byName = new Map<string, SfzRegion>();
  for (const region of regions) {
    const key = lastPart(region.name).toLowerCase();
    if (!byName.has(key)) byName.set(key, region);
  }
  const usable: PlannedFile<F>[] = [];
  for (const file of files) {
    if (!isAudioFileName(file.name)) continue;
    const region = byName.get(file.name.toLowerCase());
    const midi = region ? region.midi : realParseMidiFromName(file.name);
    const vel = region ? region.vel : realVelocityFromName(file.name);
    if (midi !== undefined && Number.isFinite(midi) && midi >= 35 && midi <= 90) usable.push({ file, midi, vel });
  }
  return chooseBankFiles(usable);
}
