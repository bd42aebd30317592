import { afterEach, describe, expect, it, vi } from 'vitest';
import { realDownloadBank, realFetchOfficial } from './official-downloads';
import { realOfficial } from './sample-sources';
import { plainText } from '../../scripts/typography.mjs';

const loaded = vi.hoisted(() => ({ files: [] as File[] }));
vi.mock('./sample-banks', () => ({
  realLoadFiles: async (_: string, files: File[]) => {
    loaded.files = files;
    return files.length;
  },
}));

const NYLON = realOfficial.nylon.base;
const CLEAN = realOfficial.clean.base;

/** A fake network: path → body (a number is an HTTP status). */
function serve(routes: Record<string, string | number | Uint8Array<ArrayBuffer>>): string[] {
  const asked: string[] = [];
  vi.stubGlobal('fetch', async (url: string) => {
    asked.push(url);
    const body = routes[url];
    if (body === undefined) throw new TypeError('Failed to fetch');
    return typeof body === 'number' ? new Response('', { status: body }) : new Response(body);
  });
  return asked;
}

describe('official downloads', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    loaded.files = [];
  });

  it.each([
    'https://example.com/manifest.json',
    `${NYLON}../../../../other/file.ogg`,
    `${NYLON}%2e%2e/%2e%2e/%2e%2e/%2e%2e/x.ogg`,
    NYLON.replace('https://', 'https://user@evil.example/?'),
    NYLON.replace('https://', 'http://'),
    'not a url',
  ])('refuses %s without touching the network', async (url) => {
    const asked = serve({});
    await expect(realFetchOfficial(url)).rejects.toThrow('Source non autorisée');
    expect(asked).toEqual([]);
  });

  it('fetches under a base without the cache, and fails on an HTTP error', async () => {
    serve({ [`${NYLON}manifest.json`]: 404 });
    await expect(realFetchOfficial(`${NYLON}manifest.json`)).rejects.toThrow('Téléchargement HTTP 404');
  });

  it('downloads the compact choice as .ogg files, counting a too-small body as an error and going on', async () => {
    const manifest = { samples: [{ file: 'n_Vel2_E2.wav' }, { file: 'n_Vel2_A2.wav' }, { file: 'n_Vel1_C3.wav' }, { file: 'n_Vel2_C 4.wav' }] };
    const asked = serve({
      [`${NYLON}manifest.json`]: JSON.stringify(manifest),
      [`${NYLON}ogg/n_Vel2_E2.ogg`]: new Uint8Array(150),
      [`${NYLON}ogg/n_Vel2_A2.ogg`]: new Uint8Array(400),
    });
    const progress: number[][] = [];
    const result = await realDownloadBank('nylon', (_, done, total, errors) => progress.push([done, total, errors]));
    expect(result).toEqual({ count: 1, total: 2, downloaded: 1, errors: ['n_Vel2_E2.ogg: Format ou taille invalide'] });
    expect(progress).toEqual([[1, 2, 1], [2, 2, 1]]);
    expect(loaded.files.map((f) => [f.name, f.type, f.size])).toEqual([['n_Vel2_A2.ogg', 'audio/ogg', 400]]);
    expect(asked).toHaveLength(3);
  });

  it('downloads every SFZ region of the clean set, encoding each path segment, and adds the SFZ', async () => {
    const sfz = '<region> key=40 sample="samples/E 2.flac"\n<region> key=45 sample=../../evil/A2.flac\n';
    serve({
      [`${CLEAN}EGuitarFSBS-clean%20bridge%20small%2020260807.sfz`]: sfz,
      [`${CLEAN}samples/E%202.flac`]: new Uint8Array(300),
    });
    const result = await realDownloadBank('clean', () => undefined);
    expect(result.errors).toEqual(['A2.flac: Source non autorisée']);
    expect(loaded.files.map((f) => [f.name, f.type])).toEqual([['E 2.flac', 'audio/flac'], ['guitare_electrique_clean.sfz', 'text/plain']]);
  });

  it.each([
    ['a catalogue without layer-2 entries', { [`${NYLON}manifest.json`]: '{"samples":[{"file":"n_Vel1_E2.wav"}]}' },
      'Aucun échantillon trouvé dans le catalogue officiel'],
    ['no file reachable', { [`${NYLON}manifest.json`]: '{"samples":[{"file":"n_Vel2_E2.wav"}]}' },
      'Fichiers audio non téléchargeables : n_Vel2_E2.ogg: connexion impossible (réseau coupé ou serveur injoignable)'],
  ])('fails on %s', async (_, routes, message) => {
    serve(routes);
    await expect(realDownloadBank('nylon', () => undefined)).rejects.toSatisfy((error: Error) => plainText(error.message).includes(message));
    expect(loaded.files).toEqual([]);
  });
});
