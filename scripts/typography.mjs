// French typography of the product's own texts: a narrow no-break space (U+202F) before ? ! ;, a no-break
// space (U+00A0) before : and inside « », and the apostrophe ’. Only human-readable text is read:
// the string literals and template texts of web/**/*.ts (tests excluded), the text and readable
// attributes of web/**/*.html, and the string literals of the launcher's C++ (its tests excluded), which
// it shows in its dialogs and prints. Code, ids, keys, selectors, regexes and CSS are never touched.
//
//   node scripts/typography.mjs          lists every fault, exit status 1 when there is one
//   node scripts/typography.mjs --fix    rewrites the sources in place, then lists what is left
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';

export const NNBSP = '\u202f';
export const NBSP = '\u00a0';

/** For tests: the spaces of French typography and the curly apostrophe read as their plain forms. */
export function plainText(text) {
  return String(text).replace(/[\u00a0\u202f]/g, ' ').replace(/\u2019/g, "'");
}

const LETTER = String.raw`\p{L}`;
// A sign ends its phrase: what follows is a space, the end of the text, a closing sign, a tag or an interpolation.
const AFTER_SIGN = String.raw`(?=[\s"'’»)\]<.,…]|\$\{|$)`;
const RULES = [
  { name: 'espace avant ? ! ;', find: new RegExp(String.raw`(?<=\S|^) +([?!;])${AFTER_SIGN}`, 'gu'), put: `${NNBSP}$1` },
  { name: 'espace avant :', find: new RegExp(String.raw`(?<=\S|^) +(:)${AFTER_SIGN}`, 'gu'), put: `${NBSP}$1` },
  { name: 'espace après «', find: /« +/gu, put: `«${NBSP}` },
  { name: 'espace avant »', find: / +»/gu, put: `${NBSP}»` },
  { name: 'apostrophe droite', find: new RegExp(String.raw`(?<=${LETTER})'(?=${LETTER})`, 'gu'), put: '’' },
];

/** The faults of one piece of readable text, and the text mended. */
export function mendText(text) {
  const faults = [];
  let mended = text;
  for (const rule of RULES) {
    for (const m of text.matchAll(rule.find)) faults.push({ rule: rule.name, index: m.index });
    mended = mended.replace(rule.find, rule.put);
  }
  return { faults, mended };
}

// ---------------------------------------------------------------------------------------------------
// TypeScript: the text parts of string and template literals. Comments and regex literals are skipped.

const REGEX_BEFORE = new Set([...'(,=:[!&|?{};+-*%<>~^']);
const REGEX_AFTER_WORD = new Set(['return', 'typeof', 'case', 'in', 'of', 'delete', 'void', 'throw', 'new', 'else', 'do', 'yield', 'await']);

/**
 * Splits a TypeScript source into pieces `{ start, end, quote }` of literal text (the content between
 * the delimiters; for templates, each text part between interpolations). `quote` is the delimiter.
 */
export function tsTextPieces(source) {
  const pieces = [];
  let i = 0;
  let last = ''; // the last significant code token, for telling a regex from a division

  function skipString(quote) {
    const start = i + 1;
    i += 1;
    while (i < source.length && source[i] !== quote) {
      if (source[i] === '\\') i += 1;
      i += 1;
    }
    pieces.push({ start, end: i, quote });
    i += 1;
  }

  function skipTemplate() {
    i += 1;
    let start = i;
    while (i < source.length && source[i] !== '`') {
      if (source[i] === '\\') {
        i += 2;
      } else if (source[i] === '$' && source[i + 1] === '{') {
        pieces.push({ start, end: i, quote: '`' });
        i += 2;
        code(true);
        start = i;
      } else {
        i += 1;
      }
    }
    pieces.push({ start, end: i, quote: '`' });
    i += 1;
  }

  function skipRegex() {
    i += 1;
    let inClass = false;
    while (i < source.length) {
      const c = source[i];
      if (c === '\\') i += 1;
      else if (c === '[') inClass = true;
      else if (c === ']') inClass = false;
      else if (c === '/' && !inClass) break;
      i += 1;
    }
    i += 1;
    while (/[a-z]/i.test(source[i] ?? '')) i += 1;
  }

  /** Reads code until the brace that closes the interpolation it is in, or to the end. */
  function code(interpolation) {
    let depth = 0;
    while (i < source.length) {
      const c = source[i];
      const next = source[i + 1];
      if (c === '/' && next === '/') {
        while (i < source.length && source[i] !== '\n') i += 1;
      } else if (c === '/' && next === '*') {
        const close = source.indexOf('*/', i + 2);
        i = close < 0 ? source.length : close + 2;
      } else if (c === "'" || c === '"') {
        skipString(c);
        last = 'str';
      } else if (c === '`') {
        skipTemplate();
        last = 'str';
      } else if (c === '/') {
        if (last === '' || REGEX_BEFORE.has(last) || REGEX_AFTER_WORD.has(last)) skipRegex();
        else i += 1;
        last = 'regex';
      } else if (/\s/.test(c)) {
        i += 1;
      } else if (/[\p{L}\p{N}_$]/u.test(c)) {
        const start = i;
        while (i < source.length && /[\p{L}\p{N}_$]/u.test(source[i])) i += 1;
        last = source.slice(start, i);
        if (/^\d/.test(last)) last = 'num';
      } else {
        if (c === '{') depth += 1;
        if (c === '}') {
          if (depth === 0 && interpolation) {
            i += 1;
            return;
          }
          depth -= 1;
        }
        last = c === ')' || c === ']' ? 'close' : c;
        i += 1;
      }
    }
  }

  code(false);
  return pieces;
}

// ---------------------------------------------------------------------------------------------------
// HTML fragments: text between tags and the attributes a person reads.

const READABLE_ATTRIBUTES = new Set(['title', 'aria-label', 'aria-description', 'placeholder', 'alt', 'aria-roledescription', 'aria-valuetext']);

export function htmlTextPieces(source) {
  const pieces = [];
  let i = 0;
  while (i < source.length) {
    if (source.startsWith('<!--', i)) {
      const close = source.indexOf('-->', i);
      i = close < 0 ? source.length : close + 3;
      continue;
    }
    if (source[i] === '<') {
      const tagEnd = findTagEnd(source, i);
      const tag = source.slice(i, tagEnd);
      const name = /^<\/?([a-zA-Z0-9-]+)/.exec(tag)?.[1]?.toLowerCase() ?? '';
      for (const m of tag.matchAll(/([a-zA-Z-:]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
        if (!READABLE_ATTRIBUTES.has(m[1].toLowerCase())) continue;
        const start = i + m.index + m[0].length - m[2].length + 1;
        pieces.push({ start, end: start + (m[3] ?? m[4]).length, quote: m[2][0] });
      }
      i = tagEnd;
      if ((name === 'style' || name === 'script') && !tag.startsWith('</')) {
        const close = source.toLowerCase().indexOf(`</${name}`, i);
        i = close < 0 ? source.length : close;
      }
      continue;
    }
    const next = source.indexOf('<', i);
    const end = next < 0 ? source.length : next;
    pieces.push({ start: i, end, quote: '' });
    i = end;
  }
  return pieces;
}

function findTagEnd(source, from) {
  let quote = '';
  for (let i = from + 1; i < source.length; i += 1) {
    const c = source[i];
    if (quote) {
      if (c === quote) quote = '';
    } else if (c === '"' || c === "'") {
      quote = c;
    } else if (c === '>') {
      return i + 1;
    }
  }
  return source.length;
}

// ---------------------------------------------------------------------------------------------------
// Files.

/** The faults of one file's source, each with its line and an excerpt, and the source mended. */
export function mendSource(source, kind) {
  const pieces = kind === 'ts' ? tsTextPieces(source) : htmlTextPieces(source);
  const faults = [];
  let mended = '';
  let at = 0;
  for (const piece of pieces) {
    // In a single-quoted string the apostrophe is written \'; seen as text it is a plain '.
    const raw = source.slice(piece.start, piece.end);
    const escaped = piece.quote === "'";
    const text = escaped ? raw.replace(/\\'/g, "'") : raw;
    const result = mendText(text);
    if (!result.faults.length) continue;
    for (const fault of result.faults) {
      const line = source.slice(0, piece.start).split('\n').length + text.slice(0, fault.index).split('\n').length - 1;
      faults.push({ line, rule: fault.rule, excerpt: text.slice(Math.max(0, fault.index - 30), fault.index + 12).replace(/\s+/g, ' ') });
    }
    mended += source.slice(at, piece.start) + (escaped ? result.mended.replace(/'/g, "\\'") : result.mended);
    at = piece.end;
  }
  return { faults, mended: mended + source.slice(at) };
}

function* sourceFiles(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) {
      if (entry.name !== 'tests') yield* sourceFiles(path);
    } else if (entry.name.endsWith('.html')) {
      yield { path, kind: 'html' };
    } else if (/\.(cpp|hpp)$/.test(entry.name)) {
      // C++ string literals are read as TypeScript's: the same quotes, escapes and comments.
      yield { path, kind: 'ts' };
    } else if (entry.name.endsWith('.ts') && !entry.name.endsWith('.test.ts') && !entry.name.endsWith('.d.ts')) {
      yield { path, kind: 'ts' };
    }
  }
}

const ROOT = resolve(import.meta.dirname, '..');

/** Every fault of the page's sources, as "file:line  rule  …excerpt…". With `fix`, mends them first. */
export function checkTypography({ fix = false, root = ROOT } = {}) {
  const report = [];
  for (const { path, kind } of [...sourceFiles(join(root, 'web')), ...sourceFiles(join(root, 'launcher'))]) {
    const source = readFileSync(path, 'utf8');
    let { faults, mended } = mendSource(source, kind);
    if (fix && mended !== source) {
      writeFileSync(path, mended);
      ({ faults } = mendSource(mended, kind));
    }
    for (const f of faults) report.push(`${relative(root, path)}:${f.line}  ${f.rule}  …${f.excerpt}…`);
  }
  return report;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const fix = process.argv.includes('--fix');
  const report = checkTypography({ fix });
  for (const line of report) console.log(line);
  if (fix) console.log(report.length ? `${report.length} faults left` : 'typography mended');
  process.exitCode = report.length ? 1 : 0;
}
