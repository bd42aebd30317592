// What the page's source checks read: every file under web/ with its path relative to web/, tests left out.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';

/** The folder of a path under web/ ('composer/state' → 'composer'), '' for a file at the top. */
export const folderOf = (path) => (path.includes('/') ? path.split('/')[0] : '');

/** Source without its block comments and whole-line comments. */
export const stripComments = (source) => source.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '');

/** `{ path, text }` of every file under `web` whose name matches `names`, test files excluded. */
export function webSources(web, names) {
  const out = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const file = join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (names.test(entry.name) && !/\.test\.ts$/.test(entry.name)) {
        out.push({ path: relative(web, file).split('\\').join('/'), text: readFileSync(file, 'utf8') });
      }
    }
  };
  walk(web);
  return out;
}
