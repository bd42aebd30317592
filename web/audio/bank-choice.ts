// Which recorded notes a bank keeps, which files a compact download takes, and which note answers
// a request of the guitar voice.
import { realParseMidiFromName, realVelocityFromName } from './note-names';

export const REAL_BANK_KEYS = ['nylon', 'folk', 'clean'] as const;
export type BankKey = (typeof REAL_BANK_KEYS)[number];

export function isBankKey(key: unknown): key is BankKey {
  return typeof key === 'string' && (REAL_BANK_KEYS as readonly string[]).includes(key);
}

/** Target pitches of a compact downloaded bank, E2 to G5. */
export const realTargets = [40, 43, 45, 47, 48, 50, 52, 55, 57, 59, 60, 62, 64, 67, 69, 71, 72, 74, 76, 79] as const;

/** Most notes one bank holds. */
export const REAL_BANK_LIMIT = 85;

export interface Pitched {
  midi: number;
  vel: number;
}

/** The bank's files: preferred layer 2 first, then by pitch, one file per pitch and layer, at most 85. */
export function chooseBankFiles<T extends Pitched>(files: readonly T[]): T[] {
  const order = [...files].sort((a, b) => Math.abs(a.vel - 2) - Math.abs(b.vel - 2) || a.midi - b.midi);
  const taken = new Set<string>();
  const chosen: T[] = [];
  for (const file of order) {
    const pair = `${file.midi}:${file.vel}`;
    if (taken.has(pair)) continue;
    taken.add(pair);
    chosen.push(file);
    if (chosen.length === REAL_BANK_LIMIT) break;
  }
  return chosen;
}

export interface CatalogueEntry extends Pitched {
  /** The file to download, an `.ogg` name. */
  name: string;
}

/** The layer-2 notes of a Meta Open Sound catalogue nearest the target pitches (within 2 semitones). */
export function realChooseCompact(catalogue: unknown): CatalogueEntry[] {
  const samples = (catalogue as { samples?: unknown } | null)?.samples;
  if (!Array.isArray(samples)) return [];
  const entries: CatalogueEntry[] = [];
  for (const sample of samples) {
    const file = (sample as { file?: unknown } | null)?.file;
    if (typeof file !== 'string') continue;
    const midi = realParseMidiFromName(file);
    const vel = realVelocityFromName(file);
    if (midi !== undefined && vel === 2) entries.push({ name: file.replace(/\.wav$/i, '.ogg'), midi, vel });
  }
  const chosen: CatalogueEntry[] = [];
  for (const target of realTargets) {
    let best: CatalogueEntry | undefined;
    for (const entry of entries) {
      if (!best || Math.abs(entry.midi - target) < Math.abs(best.midi - target)) best = entry;
    }
    if (best && Math.abs(best.midi - target) <= 2 && !chosen.some((c) => c.name === best.name)) chosen.push(best);
  }
  return chosen;
}

/** Velocity layer the mixer attack asks for. */
export function preferredLayer(attack: string): number {
  return attack === 'soft' ? 1 : attack === 'bright' ? 3 : 2;
}

/** The note nearest `midi` (a layer mismatch weighs less than one semitone), when within 7 semitones. */
export function nearestNote<T extends Pitched>(bank: readonly T[], midi: number, layer: number): T | undefined {
  let best: T | undefined;
  let bestScore = Infinity;
  for (const note of bank) {
    const score = 10 * Math.abs(note.midi - midi) + 1.8 * Math.abs(note.vel - layer);
    if (score < bestScore) {
      best = note;
      bestScore = score;
    }
  }
  return best && Math.abs(best.midi - midi) <= 7 ? best : undefined;
}
