// Local storage access for every feature. Reads never throw (the default wins on any failure);
// writes never throw either but report whether they landed, so callers never claim a save that failed.

export type Cleaner<T> = (raw: unknown) => T;

function store(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** The raw string under `key`, or null when absent or unreadable. */
export function readRaw(key: string): string | null {
  try {
    return store()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

// While a journal is open, the text each key held before its first change is kept, so that a step
// which fails halfway can put storage back exactly as it found it.
let journal: Map<string, string | null> | null = null;

function remember(key: string): void {
  if (journal && !journal.has(key)) journal.set(key, readRaw(key));
}

export interface StorageJournal {
  /** Puts every changed key back; false when storage still refuses some of them. */
  undo(): boolean;
  close(): void;
}

export function openStorageJournal(): StorageJournal {
  const kept = new Map<string, string | null>();
  journal = kept;
  return {
    undo() {
      let pending = [...kept].filter(([key, raw]) => readRaw(key) !== raw);
      // A full storage takes the smaller texts back first; retry until nothing more fits.
      for (let progress = true; pending.length > 0 && progress; ) {
        const left = pending.filter(([key, raw]) => !(raw === null ? removeStored(key) : writeRaw(key, raw)));
        progress = left.length < pending.length;
        pending = left;
      }
      return pending.length === 0;
    },
    close() {
      if (journal === kept) journal = null;
    },
  };
}

/** Whether the browser lets the page read its storage at all (site data can be blocked). */
export function storageAvailable(): boolean {
  try {
    globalThis.localStorage.getItem('');
    return true;
  } catch {
    return false;
  }
}

/** Stores a raw string; false when storage refused it. */
export function writeRaw(key: string, value: string): boolean {
  const s = store();
  if (!s) return false;
  remember(key);
  try {
    s.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

export function removeStored(key: string): boolean {
  const s = store();
  if (!s) return false;
  remember(key);
  try {
    s.removeItem(key);
    return true;
  } catch {
    return false;
  }
}

/** Parses the JSON under `key` and cleans it; `fallback` when absent, unparsable or rejected by the cleaner. */
export function readStored<T>(key: string, clean: Cleaner<T>, fallback: T): T {
  const raw = readRaw(key);
  if (raw === null) return fallback;
  try {
    return clean(JSON.parse(raw));
  } catch {
    return fallback;
  }
}

/** Stores `value` as JSON; false when it could not be serialised or storage refused it. */
export function writeStored(key: string, value: unknown): boolean {
  let text: string;
  try {
    text = JSON.stringify(value);
  } catch {
    return false;
  }
  return text !== undefined && writeRaw(key, text);
}

/** Reads a "true"/"false" flag as stored by `writeFlag`. */
export function readFlag(key: string, fallback: boolean): boolean {
  const raw = readRaw(key);
  return raw === 'true' ? true : raw === 'false' ? false : fallback;
}

export function writeFlag(key: string, value: boolean): boolean {
  return writeRaw(key, value ? 'true' : 'false');
}

// One cleaner per stored record, registered by its owner. The project loader and the full backup
// clean imported values through the same registry.
const cleaners = new Map<string, Cleaner<unknown>>();

export function registerCleaner<T>(key: string, clean: Cleaner<T>): void {
  cleaners.set(key, clean);
}

export function cleanerFor(key: string): Cleaner<unknown> | undefined {
  return cleaners.get(key);
}

export const STORAGE_FULL =
  'le stockage du navigateur est plein. Exporte une sauvegarde complète, puis libère de la place (supprime des projets, riffs ou banques de sons dont tu n’as plus besoin).';
export const STORAGE_BLOCKED =
  'le navigateur refuse le stockage local à cette page. Autorise les données de site pour 127.0.0.1 dans ses réglages.';

/** A write that a step cannot do without: its message says why, in the user's words. */
export class StorageRefusedError extends Error {
  constructor(readonly key: string) {
    super(storageAvailable() ? STORAGE_FULL : STORAGE_BLOCKED);
  }
}
