// Markup ownership: each id belongs to the folder whose markup declares it (an .html file, or an `id`
// given in code), and code in another folder does not look it up. It asks the owner instead: an
// accessor or action from its public.ts, an event, or a settings module lower down.
//
//   node scripts/check-dom-owners.mjs     lists every lookup across owners, exit status 1 when there is one
//
// A lookup is a string literal naming an id: any literal equal to an id with a capital, digit or dash
// (such names are ids and nothing else), a `#id` inside a selector, or a one-word id passed to a DOM
// helper (plain words such as 'bpm' or 'undo' are also settings and actions, so only calls count).
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { folderOf, stripComments, webSources } from './web-sources.mjs';

/** `file → owner folder` pairs that may stay, each with its reason. */
export const ALLOWED = {
  // The navigation itself: the shell holds the frames' markup, core switches them.
  'core/workspace-table.ts → shell': 'the table of workspace frames the switch shows and hides',
  'core/drawer.ts → shell': 'the navigation drawer the chrome declares',
  'core/navigation.ts → shell': 'the breadcrumb, the home counter, the sound button and the backup fold it opens',
  'core/navigation.ts → composer': 'opens the composer folds it navigates to',
  'core/navigation.ts → audio': 'scrolls to the sound studio it navigates to',
  'shell/quick-entries.ts → lab': 'navigation targets: the panels the quick entries scroll to',
  'shell/quick-entries.ts → practice': 'navigation targets: the panels the quick entries scroll to',
  'shell/settings.ts → practice': 'navigation target: the metronome panel the settings open',
  'shell/settings.ts → tuner': 'navigation target: the tuner settings the settings open',
  // The header's focus and the quick search's overlay: the shell offers no surface for them yet.
  'audio/startup-offer.ts → shell': 'gives the focus back to the header when the offer closes',
  'practice/rhythm-trainer-view.ts → shell': 'keeps the tap key away from the quick-search overlay',
};

const DOM_CALLS = /^(?:byId|getElementById|querySelector|querySelectorAll|closest|statusLine|toneLine|fillOptions|fillNoteOptions|relabelNoteOptions|scrollToLater|unfold|setText|setValue|value|field|on|writes)$/;
const HTML_ID = /\bid="([A-Za-z][\w-]*)"/g;
const CODE_ID = /\bid:\s*['"]([A-Za-z][\w-]*)['"]|\bid="([A-Za-z][\w-]*)"|\.id\s*=\s*['"]([A-Za-z][\w-]*)['"]/g;
const LITERAL = /(['"`])((?:(?!\1)[^\\\n])*)\1/g;


/** Ids declared in one file: markup files declare `id="…"`, code declares `id: '…'` or `.id = '…'`. */
export function declaredIds(path, text) {
  const pattern = path.endsWith('.html') ? HTML_ID : CODE_ID;
  return [...(path.endsWith('.html') ? text : stripComments(text)).matchAll(pattern)].map((m) => m[1] ?? m[2] ?? m[3]);
}

/** The ids a source looks up, given the known ids: `[id, line]` pairs. */
export function lookedUpIds(source, known) {
  const code = stripComments(source);
  const found = [];
  for (const m of code.matchAll(LITERAL)) {
    const text = m[2];
    const before = code.slice(0, m.index);
    const callee = /([\w$]+)(?:<[^<>()]*>)?\(\s*$/.exec(before)?.[1] ?? '';
    const ids = known.has(text) && (/[A-Z0-9-]/.test(text) || DOM_CALLS.test(callee))
      ? [text]
      : [...text.matchAll(/#([A-Za-z][\w-]*)/g)].map((s) => s[1]).filter((id) => known.has(id));
    const line = before.split('\n').length;
    for (const id of ids) found.push([id, line]);
  }
  return found;
}

/** Every lookup across owners under web/ (tests excluded): lines `file:line → id (owner)`. */
export function checkDomOwners({ root = resolve(dirname(fileURLToPath(import.meta.url)), '..'), allowed = ALLOWED } = {}) {
  const web = join(root, 'web');
  const sources = webSources(web, /\.(ts|html)$/);
  const owner = new Map();
  for (const { path, text } of sources) for (const id of declaredIds(path, text)) if (!owner.has(id)) owner.set(id, folderOf(path));
  const faults = [];
  const used = new Set();
  for (const { path, text } of sources) {
    if (!path.endsWith('.ts')) continue;
    const folder = folderOf(path);
    for (const [id, line] of lookedUpIds(text, owner)) {
      const home = owner.get(id);
      if (home === folder) continue;
      const pair = `${path} → ${home}`;
      if (Object.hasOwn(allowed, pair)) used.add(pair);
      else faults.push(`${path}:${line} → #${id} (${home}/)`);
    }
  }
  // An exception no lookup needs any more goes, so the list stays the short list of what is left.
  for (const pair of Object.keys(allowed)) if (!used.has(pair)) faults.push(`${pair}: allowed but no longer looked up`);
  return faults.sort();
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const faults = checkDomOwners();
  for (const fault of faults) console.log(fault);
  console.log(`${faults.length} lookup${faults.length === 1 ? '' : 's'} across owners`);
  process.exitCode = faults.length ? 1 : 0;
}
