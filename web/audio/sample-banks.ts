// The three recorded-guitar banks in memory: loading files into them, restoring them from IndexedDB,
// and the note the guitar voice plays for a pitch.
import { statusLine } from '../core/dom';
import { FILE_LIMITS, fileTooBig } from '../core/file-limits';
import { isBankKey, nearestNote, preferredLayer, REAL_BANK_KEYS, type BankKey } from './bank-choice';
import { isSfzFileName, planBankFiles } from './bank-files';
import { bankStatusText } from './bank-texts';
import { contextSlot } from './contexts';
import { mixerState } from './mixer';
import { realParseSfz, type SfzRegion } from './sfz';
import { clearStoredBank, readStoredSamples, storeSample, type StoredSample } from './sample-store';

export interface BankNote {
  midi: number;
  vel: number;
  buffer: AudioBuffer;
}

export const realBanks: Record<BankKey, BankNote[]> = { nylon: [], folk: [], clean: [] };

let loadingCount = 0;
/** False once a write to IndexedDB has failed during the current installation. */
export let realPersistSuccessful = true;

export function realBanksLoading(): boolean {
  return loadingCount > 0;
}

export function beginBankWork(): void {
  loadingCount++;
  realAudioPreviewState();
}

export function endBankWork(): void {
  loadingCount = Math.max(0, loadingCount - 1);
  realAudioPreviewState();
}

export function resetPersistFlag(): void {
  realPersistSuccessful = true;
}

export const bankCount = (key: BankKey) => realBanks[key].length;
export const presentBanks = () => REAL_BANK_KEYS.filter((key) => bankCount(key) > 0).length;

export function realAudioPreviewState(): void {
  const counts = { nylon: bankCount('nylon'), folk: bankCount('folk'), clean: bankCount('clean') };
  statusLine('realBankStatus')(bankStatusText(counts, realBanksLoading(), mixerState.engine === 'samples'));
}

const decoder = contextSlot('decoder');

/** The live context that decodes sample files; decoded buffers play on any context. */
export function realAudioContext(): AudioContext {
  return decoder.get();
}

export function realChooseSample(instrument: string, midi: number): BankNote | undefined {
  const key = instrument === 'drive' ? 'clean' : instrument;
  if (!isBankKey(key)) return undefined;
  return nearestNote(realBanks[key], midi, preferredLayer(mixerState.attack));
}

const pause = () => new Promise((resolve) => setTimeout(resolve, 0));

/** Fails with the refusal of the first file over its limit, before any file is read. */
function checkSizes(files: readonly File[], limit: number): void {
  for (const file of files) {
    const tooBig = fileTooBig(file, limit, true);
    if (tooBig) throw new Error(`${tooBig[0].toUpperCase()}${tooBig.slice(1)}.`);
  }
}

async function sfzRegions(files: readonly File[]): Promise<SfzRegion[]> {
  const regions: SfzRegion[] = [];
  const descriptions = files.filter((f) => isSfzFileName(f.name));
  checkSizes(descriptions, FILE_LIMITS.sfz);
  for (const file of descriptions) {
    try {
      regions.push(...realParseSfz(await file.text()));
    } catch (error) {
      console.warn('SFZ ignoré', file.name, error);
    }
  }
  return regions;
}

/** Keeps the decoded files as the bank's only stored records; false when storage refused any step. */
async function storeBank(instrument: BankKey, records: StoredSample[]): Promise<boolean> {
  try {
    // A load replaces the bank: the next start must not restore a mix of every past load.
    await clearStoredBank(instrument);
    for (const record of records) await storeSample(record);
    return true;
  } catch (error) {
    console.warn('Échantillons non conservés', error);
    realPersistSuccessful = false;
    return false;
  }
}

export interface BankLoad {
  count: number;
  /** Whether the bank's files are kept for the next start. */
  stored: boolean;
}

/** Loads files (audio, with optional SFZ descriptions) into a bank, replacing it; fails with a message. */
export async function loadBank(instrument: BankKey, files: readonly File[], persist = true): Promise<BankLoad> {
  const planned = planBankFiles(files, await sfzRegions(files));
  if (planned.length === 0) {
    throw new Error('Aucune note reconnue. Sélectionne aussi les fichiers SFZ (ou une banque Meta Open Sound).');
  }
  checkSizes(planned.map(({ file }) => file), FILE_LIMITS.sample);
  beginBankWork();
  try {
    const notes: BankNote[] = [];
    const records: StoredSample[] = [];
    for (const [index, { file, midi, vel }] of planned.entries()) {
      try {
        const raw = await file.arrayBuffer();
        // The decoder takes the bytes it is given; the copy leaves `raw` whole for storage.
        const buffer = await realAudioContext().decodeAudioData(raw.slice(0));
        notes.push({ midi, vel, buffer });
        records.push({ id: `${instrument}:${file.name}`, instrument, name: file.name, midi, vel, raw });
      } catch (error) {
        console.warn('Échantillon non décodable', file.name, error);
      }
      if (index % 6 === 0) {
        realAudioPreviewState();
        await pause();
      }
    }
    if (notes.length === 0) throw new Error('Aucun fichier audio décodable par cet appareil. Utilise de préférence WAV ou OGG.');
    realBanks[instrument] = notes;
    const stored = persist && (await storeBank(instrument, records));
    return { count: notes.length, stored };
  } finally {
    endBankWork();
  }
}

export async function realLoadFiles(instrument: BankKey, files: readonly File[], persist = true): Promise<number> {
  return (await loadBank(instrument, files, persist)).count;
}

/** Empties a bank in memory and in storage (a storage error leaves the records, without a message). */
export async function emptyBank(instrument: BankKey): Promise<void> {
  realBanks[instrument] = [];
  realAudioPreviewState();
  await clearStoredBank(instrument).catch((error) => console.warn('Banque non effacée du stockage', error));
}

function storedNote(record: unknown): { instrument: BankKey; midi: number; vel: number; raw: ArrayBuffer } | null {
  const r = (record ?? {}) as Partial<StoredSample>;
  if (!isBankKey(r.instrument) || !(r.raw instanceof ArrayBuffer) || r.raw.byteLength === 0) return null;
  const midi = Number(r.midi);
  const vel = Number(r.vel);
  if (!Number.isFinite(midi)) return null;
  return { instrument: r.instrument, midi, vel: vel === 1 || vel === 3 ? vel : 2, raw: r.raw };
}

/** Refills the banks from IndexedDB; without storage the banks stay empty (console note only). */
export async function realRestoreSamples(): Promise<void> {
  let records: unknown[];
  try {
    records = await readStoredSamples();
  } catch (error) {
    console.warn('Échantillons enregistrés non restaurés', error);
    return;
  }
  const restored: Record<BankKey, BankNote[]> = { nylon: [], folk: [], clean: [] };
  for (const record of records) {
    const note = storedNote(record);
    if (!note) continue;
    try {
      restored[note.instrument].push({ midi: note.midi, vel: note.vel, buffer: await realAudioContext().decodeAudioData(note.raw) });
    } catch {
      // An undecodable record is skipped; the bank keeps the others.
    }
  }
  // A bank loaded while the restore ran holds the newer notes.
  for (const key of REAL_BANK_KEYS) if (restored[key].length && realBanks[key].length === 0) realBanks[key] = restored[key];
  realAudioPreviewState();
}
