// Checking a full backup before anything is written: the file's frame, its project, then every key.
import { isQuality } from '../theory/chords';
import { DASH21_CHECKS, DASH21_KEYS, LAST_WORKSPACE_VALUES, type BackupKey, type KeyCheck } from './backup-keys';
import { isRecord } from '../core/coerce';
import { prepareProject } from './project-check';
import { cleanRecord } from './stored-records';
import { frenchError } from '../core/error-words';

export const BACKUP_FORMAT = 'VonkaFullBackup';
export const BACKUP_MAX_BYTES = 12 * 1024 * 1024;
const VALUE_MAX_CHARS = 8 * 1024 * 1024;

export type BackupCheck =
  | { ok: true; values: Map<BackupKey, string>; project: Record<string, unknown> }
  | { ok: false; reason: string };

function refuse(reason: string): never {
  throw new Error(reason);
}

/** The first-level check of a key's raw text; parsed JSON for JSON keys. */
function checkRaw(key: BackupKey, raw: string, check: KeyCheck): unknown {
  switch (check.kind) {
    case 'capo':
      return /^\d{1,2}$/.test(raw) && Number(raw) <= 12 ? raw : refuse('Capodastre invalide.');
    case 'workspace':
      return LAST_WORKSPACE_VALUES.includes(raw) ? raw : refuse('Dernier espace invalide.');
    case 'choice':
      return check.values.includes(raw) ? raw : refuse(`Préférence invalide : ${key}`);
    case 'json':
      try {
        return JSON.parse(raw);
      } catch (error) {
        return refuse(`Donnée locale illisible\u00a0: ${key} (${frenchError(error)})`);
      }
  }
}

const isAcademyProgress = (value: unknown) =>
  isRecord(value) &&
  Array.isArray(value.done) &&
  value.done.length <= 11 &&
  value.done.every((n) => Number.isInteger(n) && n >= 0 && n <= 10);

/** A Guitar Lab library entry as the library stores it: a name, a save date and a project. */
export interface LibraryEntry {
  name: string;
  saved: string;
  project: Record<string, unknown>;
}

export const isLibraryEntry = (entry: unknown): entry is LibraryEntry =>
  isRecord(entry) &&
  typeof entry.name === 'string' &&
  typeof entry.saved === 'string' &&
  isRecord(entry.project) &&
  entry.project.format === 'Vonka' &&
  Array.isArray(entry.project.chords) &&
  entry.project.chords.length <= 24;

const FAVOURITE = /^(0|[1-9]\d?):([A-Za-z0-9]+)$/;

/** Favourites with a duplicate come back once; any bad id refuses the whole list. */
function favourites(value: unknown): string[] {
  if (!Array.isArray(value) || value.length > 500) refuse('Favoris d’accords invalides.');
  for (const item of value) {
    const match = typeof item === 'string' ? FAVOURITE.exec(item) : null;
    if (!match || Number(match[1]) > 11 || !isQuality(match[2])) refuse('Favoris d’accords invalides.');
  }
  return [...new Set(value as string[])];
}

const WORKSHOPS: readonly BackupKey[] = ['vonka.academy485.progress.v1', 'vonka.academy.penta486.v1', 'vonka.academy.jam487.v1'];

/** The deeper checks, in the order their refusals take precedence. */
const DEEPER: readonly [BackupKey, (value: unknown, key: BackupKey) => void][] = [
  ['vonka.academy.v1', (v) => void (isAcademyProgress(v) || refuse('Progression Academy invalide.'))],
  ['vonka.library.2.0', (v) => void ((Array.isArray(v) && v.length <= 40 && v.every(isLibraryEntry)) || refuse('Bibliothèque invalide.'))],
  ...WORKSHOPS.map((key): [BackupKey, (value: unknown, key: BackupKey) => void] => [
    key,
    (v) => void (isRecord(v) || refuse(`Progression d’atelier invalide : ${key}`)),
  ]),
];

function storedText(key: BackupKey, raw: string, parsed: unknown): string | undefined {
  if (key === 'vonka49.chordFavorites.v1') return JSON.stringify(favourites(parsed));
  const check = DASH21_CHECKS[key];
  if (check.kind !== 'json') return raw;
  const clean = cleanRecord(key, parsed, check.shape);
  if (clean === undefined) return undefined;
  const text = JSON.stringify(clean);
  // Unchanged records keep their exact stored text.
  return text === JSON.stringify(parsed) ? raw : text;
}

function checkValues(storage: Record<string, unknown>): Map<BackupKey, string> {
  const parsed = new Map<BackupKey, unknown>();
  const raws = new Map<BackupKey, string>();
  for (const key of DASH21_KEYS) {
    if (!Object.hasOwn(storage, key)) continue;
    const raw = storage[key];
    if (typeof raw !== 'string' || raw.length > VALUE_MAX_CHARS) refuse(`Donnée locale invalide : ${key}`);
    raws.set(key, raw);
    parsed.set(key, checkRaw(key, raw, DASH21_CHECKS[key]));
  }
  for (const [key, check] of DEEPER) if (parsed.has(key)) check(parsed.get(key), key);
  const values = new Map<BackupKey, string>();
  for (const [key, raw] of raws) {
    const text = storedText(key, raw, parsed.get(key));
    if (text !== undefined) values.set(key, text);
  }
  return values;
}

export function checkBackup(value: unknown): BackupCheck {
  try {
    if (!isRecord(value) || value.format !== BACKUP_FORMAT || value.version !== 1 || !isRecord(value.storage)) {
      refuse('Ce fichier n’est pas une sauvegarde globale Vonk’a.');
    }
    const project = value.currentProject;
    if (!isRecord(project) || project.format !== 'Vonka' || !prepareProject(project).ok) refuse('La composition incluse est invalide.');
    return { ok: true, values: checkValues(value.storage), project };
  } catch (error) {
    // A value too deep to walk is a refusal like any other.
    return { ok: false, reason: frenchError(error) };
  }
}
