// Bundles a bench's TypeScript entry (and what it imports from web/) into one module: loaded into Node,
// or as a script for a page.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const bundle = (entry, options) => build({ entryPoints: [entry], bundle: true, logLevel: 'error', ...options });

export async function importBundle(entry) {
  const dir = mkdtempSync(join(tmpdir(), 'vonka-bench-'));
  try {
    const outfile = join(dir, 'bench.mjs');
    await bundle(entry, { format: 'esm', platform: 'node', outfile });
    return await import(pathToFileURL(outfile).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** The entry as one classic script, to inject into a served page with page.addScriptTag. */
export async function pageBundle(entry) {
  const result = await bundle(entry, { format: 'iife', target: 'es2022', write: false, loader: { '.css': 'empty' } });
  return result.outputFiles[0].text;
}
