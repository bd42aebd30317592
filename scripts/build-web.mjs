// Builds the one-page application: gathers the markup fragments into web/index.html, bundles each
// inline script with esbuild, inlines the style sheet and copies the companion files to build/web/.
import { build } from 'esbuild';
import { copyFile, mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { singleBytePage } from './page-charset.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const web = join(root, 'web');
const out = resolve(process.argv[2] ?? join(root, 'build', 'web'));
const COMPANIONS = ['config.json', 'brand_logo.png', 'academy_fingers.png'];

const INCLUDE = /<!--\s*include:\s*([\w./-]+)\s*-->/g;
const SCRIPT = /<!--\s*script:\s*([\w./-]+)\s*-->/g;
const STYLE = /<!--\s*style:\s*([\w./-]+)\s*-->/g;

async function expand(file, seen = []) {
  if (seen.includes(file)) throw new Error(`include cycle: ${[...seen, file].join(' → ')}`);
  const text = await readFile(join(web, file), 'utf8');
  let result = '';
  let last = 0;
  for (const match of text.matchAll(INCLUDE)) {
    result += text.slice(last, match.index) + (await expand(match[1], [...seen, file])).trimEnd();
    last = match.index + match[0].length;
  }
  return result + text.slice(last);
}

async function bundle(entry) {
  const result = await build({
    entryPoints: [join(web, entry)],
    bundle: true,
    write: false,
    format: 'iife',
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    outdir: 'out',
    loader: { '.html': 'text' },
    charset: 'ascii',
  });
  const pick = (ext) => result.outputFiles.find((f) => f.path.endsWith(ext))?.text ?? '';
  return { js: pick('.js'), css: pick('.css') };
}

async function buildPage() {
  let html = await expand('index.html');
  const entries = new Set([...html.matchAll(SCRIPT), ...html.matchAll(STYLE)].map((m) => m[1]));
  const bundles = new Map();
  for (const entry of entries) bundles.set(entry, await bundle(entry));
  // "</script" inside the bundle would end the inline element early; "<\/" means the same in JS.
  html = html.replace(SCRIPT, (_, e) => `<script>${bundles.get(e).js.replace(/<\/script/gi, '<\\/script').trim()}</script>`);
  html = html.replace(STYLE, (_, e) => `<style>${bundles.get(e).css.trim()}</style>`);
  return singleBytePage(html);
}

const html = await buildPage();
await mkdir(out, { recursive: true });
await writeFile(join(out, 'index.html'), html);
for (const name of COMPANIONS) await copyFile(join(web, name), join(out, name));
console.log(`page built: ${join(out, 'index.html')} (${Buffer.byteLength(html)} bytes)`);
