// Import boundaries of the page: layers import only downward, a feature reaches another only through
// that feature's public.ts, or where ALLOWED names the pair of features, with its reason, and no import
// cycle runs through two folders (the bundle would run one side's setup before the other is ready).
//
//   node scripts/check-imports.mjs     lists every crossing, exit status 1 when there is one
import { dirname, join, posix, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { folderOf, stripComments, webSources } from './web-sources.mjs';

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
  return [...stripComments(source).matchAll(SPECIFIER)].map((m) => m[1]);
}

const TYPE_ONLY = /\b(?:import|export)\s+type\s[^'"]*?from\s*['"][^'"]+['"]/g;
const TYPE_MEMBERS = /\bimport\s*\{([^}]*)\}\s*from\s*['"][^'"]+['"]/g;

/** The specifiers whose modules a source runs: the build erases imports of types only. */
export function runtimeSpecifiers(source) {
  const code = source
    .replace(TYPE_ONLY, '')
    .replace(TYPE_MEMBERS, (all, members) => (members.split(',').every((m) => !m.trim() || /^type\s/.test(m.trim())) ? '' : all));
  return importSpecifiers(code);
}

/** Groups of modules that import one another in a ring through more than one folder, each sorted. */
export function cyclesAcrossFolders(graph) {
  let next = 0;
  const index = new Map();
  const low = new Map();
  const stack = [];
  const cycles = [];
  const visit = (v) => {
    index.set(v, next);
    low.set(v, next++);
    stack.push(v);
    for (const w of graph.get(v) ?? []) {
      if (!graph.has(w)) continue;
      if (!index.has(w)) {
        visit(w);
        low.set(v, Math.min(low.get(v), low.get(w)));
      } else if (stack.includes(w)) low.set(v, Math.min(low.get(v), index.get(w)));
    }
    if (low.get(v) !== index.get(v)) return;
    const ring = stack.splice(stack.indexOf(v));
    if (new Set(ring.map(folderOf)).size > 1) cycles.push(ring.sort());
  };
  for (const v of graph.keys()) if (!index.has(v)) visit(v);
  return cycles;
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

/** Every crossing under web/ (tests excluded): lines `from → to: why`. */
export function checkImports({ root = resolve(dirname(fileURLToPath(import.meta.url)), '..'), allowed = ALLOWED } = {}) {
  const web = join(root, 'web');
  const faults = [];
  const graph = new Map();
  for (const { path: from, text: source } of webSources(web, /\.ts$/)) {
    for (const specifier of importSpecifiers(source)) {
      const to = posix.normalize(posix.join(posix.dirname(from), specifier));
      const why = crossing(from, to, allowed);
      if (why) faults.push(`${stem(from)} → ${stem(to)}: ${why}`);
    }
    graph.set(stem(from), runtimeSpecifiers(source).map((specifier) => posix.normalize(posix.join(posix.dirname(from), specifier))));
  }
  for (const ring of cyclesAcrossFolders(graph)) faults.push(`${ring.join(' ⇄ ')}: import cycle across folders`);
  return faults.sort();
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const faults = checkImports();
  for (const fault of faults) console.log(fault);
  console.log(`${faults.length} fault${faults.length === 1 ? '' : 's'}`);
  process.exitCode = faults.length ? 1 : 0;
}
