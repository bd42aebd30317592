// The parts of a project that other features own (songwriter, arranger, tuner, Guitar Lab). Each
// owner registers how it saves and restores its part; until it does, the part travels through its
// stored record, so a project still round-trips on a page where the owner is missing.
import { readRaw, StorageRefusedError, writeStored } from '../core/storage';
import { cleanRecord } from './stored-records';

export interface ProjectPart {
  /** The part's record for a project file. */
  save(): unknown;
  /** Replaces the part's state with a record from a project file (the whole record for older fallbacks). */
  restore(value: unknown, record: Readonly<Record<string, unknown>>): void;
  /**
   * Captures the part's memory as it stands, unsaved changes included; calling the result puts it
   * back without writing storage. Parts without one are put back through `restore`.
   */
  hold?(): () => void;
}

export const PROJECT_PART_KEYS = {
  lab: 'vonka.guitarlab.2.0',
  tuner: 'vonka.tuner.1.9',
  writer: 'vonka.songwriter.1.7',
  arranger: 'vonka32.arranger.v1',
} as const;

export type ProjectPartName = keyof typeof PROJECT_PART_KEYS;

const owners = new Map<ProjectPartName, ProjectPart>();

export function registerProjectPart(name: ProjectPartName, part: ProjectPart): void {
  owners.set(name, part);
}

/** The part as its owner would read it from storage: cleaned, or the cleaned empty record. */
function storedRecord(name: ProjectPartName): unknown {
  const key = PROJECT_PART_KEYS[name];
  const raw = readRaw(key);
  let value: unknown;
  try {
    value = raw === null ? undefined : JSON.parse(raw);
  } catch {
    value = undefined;
  }
  if (value === undefined && name === 'arranger') return null;
  return cleanRecord(key, value ?? {}, 'object') ?? {};
}

function storedPart(name: ProjectPartName): ProjectPart {
  return {
    save: () => storedRecord(name),
    restore(value) {
      const clean = cleanRecord(PROJECT_PART_KEYS[name], value, 'object');
      // Restoring what a save would give changes nothing, not even the stored text.
      if (clean === undefined || JSON.stringify(clean) === JSON.stringify(storedRecord(name))) return;
      // The stored record is this part's only copy: a refused write fails the load, which then rolls back.
      if (!writeStored(PROJECT_PART_KEYS[name], clean)) throw new StorageRefusedError(PROJECT_PART_KEYS[name]);
    },
  };
}

export function projectPart(name: ProjectPartName): ProjectPart {
  return owners.get(name) ?? storedPart(name);
}

/** Every registered part's memory as it stands, to put back after a failed load. */
export function holdProjectParts(): (() => void)[] {
  return [...owners.values()].flatMap((part) => (part.hold ? [part.hold()] : []));
}
