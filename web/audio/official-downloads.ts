// Downloading a compact official bank: only from the three official bases, each file checked for
// size, then decoded by the Web Audio decoder like any user file (never run).
import { realChooseCompact, type BankKey, type Pitched } from './bank-choice';
import { realLoadFiles } from './sample-banks';
import { FREEPATS_CLEAN_SFZ, realOfficial } from './sample-sources';
import { realParseSfz } from './sfz';
import { frenchError } from '../core/error-words';

const MIN_BYTES = 200;
const MAX_BYTES = 6_000_000;
const CLEAN_SFZ_NAME = 'guitare_electrique_clean.sfz';


function isOfficial(url: string): boolean {
  let href: string;
  try {
    // Parsing resolves "..", "%2e%2e" and user-info tricks before the prefix check.
    href = new URL(url).href;
  } catch {
    return false;
  }
  return Object.values(realOfficial).some(({ base }) => href.startsWith(new URL(base).href));
}

/** Fetches a URL under one of the official bases, bypassing the cache; fails on any other URL or status. */
export async function realFetchOfficial(url: string): Promise<Response> {
  if (!isOfficial(url)) throw new Error('Source non autorisée');
  const response = await fetch(new URL(url).href, { cache: 'no-store' });
  if (!response.ok) throw new Error(`Téléchargement HTTP ${response.status}`);
  return response;
}

interface DownloadEntry extends Pitched {
  name: string;
  /** Path under the bank's base, "/"-separated. */
  path: string;
}

const lastPart = (path: string) => path.slice(path.lastIndexOf('/') + 1);
const encodePath = (path: string) => path.split('/').map(encodeURIComponent).join('/');

export type DownloadProgress = (instrument: BankKey, done: number, total: number, errors: number) => void;

export interface BankDownload {
  count: number;
  total: number;
  downloaded: number;
  errors: string[];
}

async function catalogueOf(instrument: BankKey): Promise<{ entries: DownloadEntry[]; sfz?: string }> {
  const { base, catalogue } = realOfficial[instrument];
  if (catalogue === 'sfz') {
    const sfz = await (await realFetchOfficial(base + encodeURIComponent(FREEPATS_CLEAN_SFZ))).text();
    const entries = realParseSfz(sfz).map((region) => ({ name: lastPart(region.name), path: region.name, midi: region.midi, vel: region.vel }));
    return { entries, sfz };
  }
  const manifest: unknown = await (await realFetchOfficial(`${base}manifest.json`)).json();
  return { entries: realChooseCompact(manifest).map((entry) => ({ ...entry, path: `ogg/${entry.name}` })) };
}

async function downloadFile(base: string, entry: DownloadEntry): Promise<File> {
  const body = await (await realFetchOfficial(base + encodePath(entry.path))).arrayBuffer();
  if (body.byteLength < MIN_BYTES || body.byteLength > MAX_BYTES) throw new Error('Format ou taille invalide');
  return new File([body], entry.name, { type: /\.ogg$/i.test(entry.name) ? 'audio/ogg' : 'audio/flac' });
}

/** Downloads one official bank and loads it (stored); fails with a message when no audio file came. */
export async function realDownloadBank(instrument: BankKey, progress: DownloadProgress): Promise<BankDownload> {
  const { entries, sfz } = await catalogueOf(instrument);
  if (entries.length === 0) throw new Error('Aucun échantillon trouvé dans le catalogue officiel');
  const files: File[] = [];
  const errors: string[] = [];
  for (const [index, entry] of entries.entries()) {
    try {
      files.push(await downloadFile(realOfficial[instrument].base, entry));
    } catch (error) {
      errors.push(`${entry.name}: ${frenchError(error)}`);
    }
    progress(instrument, index + 1, entries.length, errors.length);
  }
  const downloaded = files.length;
  if (downloaded === 0) throw new Error(`Fichiers audio non téléchargeables : ${errors[0] ?? 'réseau indisponible'}`);
  if (sfz !== undefined) files.push(new File([sfz], CLEAN_SFZ_NAME, { type: 'text/plain' }));
  const count = await realLoadFiles(instrument, files, true);
  return { count, total: entries.length, downloaded, errors };
}
