// Import boundaries of the page: layers import only downward, and a feature reaches another only through
// that feature's public.ts, or where ALLOWED names the pair of features, with its reason.
//
//   node scripts/check-imports.mjs     lists every crossing, exit status 1 when there is one
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, posix, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

/** Lower ranks never import higher ones. `views` holds the necks and selectors several features show. */
export const LAYERS = {
  core: 0,
  theory: 1,
  audio: 2,
  views: 3,
  composer: 4, songwriting: 4, tablab: 4, tuner: 4, learning: 4, practice: 4, lab: 4, reference: 4,
  shell: 5,
};
const FEATURE_RANK = 4;
const TOP_RANK = 6; // web/main.ts

/** Features that still reach into another one's modules: `from → to`, each with its reason. */
export const ALLOWED = {};

const SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*)['"](\.{1,2}\/[^'"]+)['"]/g;

/** The relative specifiers a source imports or re-exports; comments are skipped. */
export function importSpecifiers(source) {
  const code = source.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '');
  return [...code.matchAll(SPECIFIER)].map((m) => m[1]);
}

/** The layer of a path under web/ ('composer/state'), or undefined for a folder outside the layers. */
function folderOf(path) {
  return path.includes('/') ? path.split('/')[0] : '';
}

function rankOf(path) {
  const folder = folderOf(path);
  if (folder === '') return TOP_RANK;
  return LAYERS[folder];
}

const stem = (path) => path.replace(/\.(d\.)?ts$/, '');

/** Why an import from one web path to another breaks the boundaries, or '' when it does not. */
export function crossing(from, to, allowed = ALLOWED) {
  const a = folderOf(from);
  const b = folderOf(to);
  if (a === b) return '';
  const ra = rankOf(from);
  const rb = rankOf(to);
  if (ra === undefined) return `${a}/ is in no layer`;
  if (rb === undefined) return `${b}/ is in no layer`;
  if (rb > ra) return 'upward';
  const acrossFeatures = ra === FEATURE_RANK && rb === FEATURE_RANK;
  if (acrossFeatures && stem(to) !== `${b}/public` && !Object.hasOwn(allowed, `${a} → ${b}`)) return 'into another feature';
  return '';
}

function sources(dir, root) {
  const out = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...sources(path, root));
    else if (/\.ts$/.test(entry.name) && !/\.test\.ts$/.test(entry.name)) out.push(path);
  }
  return out;
}

/** Every crossing under web/ (tests excluded): lines `from → to: why`. */
export function checkImports({ root = resolve(dirname(fileURLToPath(import.meta.url)), '..'), allowed = ALLOWED } = {}) {
  const web = join(root, 'web');
  const faults = [];
  for (const file of sources(web, web)) {
    const from = relative(web, file).split('\\').join('/');
    for (const specifier of importSpecifiers(readFileSync(file, 'utf8'))) {
      const to = posix.normalize(posix.join(posix.dirname(from), specifier));
      const why = crossing(from, to, allowed);
      if (why) faults.push(`${stem(from)} → ${stem(to)}: ${why}`);
    }
  }
  return faults.sort();
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const faults = checkImports();
  for (const fault of faults) console.log(fault);
  console.log(`${faults.length} crossing${faults.length === 1 ? '' : 's'}`);
  process.exitCode = faults.length ? 1 : 0;
}
