// The riff file: its name, its text, and the whole check of an opened file before anything changes.
import { TAB26_MAX_STEPS, tab26Clean, type Riff } from '../theory/tab-model';
import { isRecord } from '../core/coerce';
import { frenchError } from '../core/error-words';

export const TAB26_FILE_FORMAT = 'VonkaTabLab';
export const TAB26_FILE_VERSION = 3;
export const TAB26_FILE_MAX_CHARS = 131072;
export const TAB26_TOO_BIG = 'Fichier trop volumineux (128 Ko maximum).';
export const TAB26_INVALID = 'Ce fichier ne contient pas une tablature Vonk’a valide.';

const ACCEPTED_VERSIONS: readonly unknown[] = [1, 2, 3];

/** "vonka_3_1_" + the name without accents, every other run of characters as "_", cut to 35, then the extension. */
export function tab26RiffFileName(name: string, extension = 'json'): string {
  const base = name.toLowerCase().normalize('NFD').replace(/\p{M}+/gu, '').replace(/[^a-z0-9]+/g, '_');
  return 'vonka_3_1_' + base.slice(0, 35) + '.' + extension;
}

export function tab26RiffFileText(riff: Riff, now: Date): string {
  return JSON.stringify(
    { format: TAB26_FILE_FORMAT, version: TAB26_FILE_VERSION, exportedAt: now.toISOString(), riff: tab26Clean(riff) },
    null,
    2,
  );
}

export type RiffFileResult = { ok: true; riff: Riff } | { ok: false; reason: string };

/** The cleaned riff of a file's text, or why it is refused. */
export function tab26ReadRiffFile(text: string): RiffFileResult {
  if (text.length > TAB26_FILE_MAX_CHARS) return { ok: false, reason: TAB26_TOO_BIG };
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch (error) {
    return { ok: false, reason: frenchError(error) };
  }
  if (!isRecord(data) || data.format !== TAB26_FILE_FORMAT || !ACCEPTED_VERSIONS.includes(data.version)) {
    return { ok: false, reason: TAB26_INVALID };
  }
  const riff = data.riff;
  if (!isRecord(riff) || !Array.isArray(riff.steps) || riff.steps.length < 1 || riff.steps.length > TAB26_MAX_STEPS) {
    return { ok: false, reason: TAB26_INVALID };
  }
  return { ok: true, riff: tab26Clean(riff) };
}
