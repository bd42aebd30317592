// Bundles a bench's TypeScript entry (and what it imports from web/) into one module and loads it.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export async function importBundle(entry) {
  const dir = mkdtempSync(join(tmpdir(), 'vonka-bench-'));
  try {
    const outfile = join(dir, 'bench.mjs');
    await build({ entryPoints: [entry], bundle: true, format: 'esm', platform: 'node', outfile, logLevel: 'error' });
    return await import(pathToFileURL(outfile).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
