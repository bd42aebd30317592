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

/** Stores a raw string; false when storage refused it. */
export function writeRaw(key: string, value: string): boolean {
  const s = store();
  if (!s) return false;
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
