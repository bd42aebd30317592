import { describe, expect, it } from 'vitest';
import { checkImports, crossing, cyclesAcrossFolders, importSpecifiers, runtimeSpecifiers } from '../scripts/check-imports.mjs';

describe('import boundaries', () => {
  it('hold in the page as it is', () => {
    expect(checkImports()).toEqual([]);
  });

  it.each([
    ['theory/capo.ts', 'audio/players', 'upward'],
    ['audio/sound-studio.ts', 'composer/state', 'upward'],
    ['core/dom.ts', 'shell/boot-table', 'upward'],
    ['views/fretboard.ts', 'composer/public', 'upward'],
    ['lab/songs-view.ts', 'practice/drill-view', 'into another feature'],
    ['lab/songs-view.ts', 'practice/public', ''],
    ['shell/boot-table.ts', 'lab/lab-view', ''],
    ['composer/render.ts', 'views/fretboard', ''],
    ['audio/transport.ts', 'theory/timed', ''],
    ['lab/scale-run-view.ts', 'lab/neck-view', ''],
    ['main.ts', 'shell/boot', ''],
    ['widgets/x.ts', 'core/dom', 'widgets/ is in no layer'],
  ])('%s → %s: %j', (from, to, why) => {
    expect(crossing(from, to, {})).toBe(why);
  });

  it('lets an allowed pair of features cross one way, never upward', () => {
    const allowed = { 'lab → practice': 'reason', 'audio → composer': 'reason' };
    expect(crossing('lab/songs-view.ts', 'practice/drill-view', allowed)).toBe('');
    expect(crossing('practice/drill-view.ts', 'lab/songs-view', allowed)).toBe('into another feature');
    expect(crossing('audio/sound-studio.ts', 'composer/state', allowed)).toBe('upward');
  });

  it('reads every kind of relative import, and none in comments', () => {
    const source = [
      "import './panel.css';",
      'import {',
      '  a,',
      '  type B,',
      "} from '../core/dom';",
      "export { c } from './c';",
      "export * from '../theory/names';",
      "const lazy = () => import('../audio/voices');",
      "import fc from 'fast-check';",
      "// import { gone } from '../shell/boot';",
      "/* import { gone } from '../shell/dashboard'; */",
    ].join('\n');
    expect(importSpecifiers(source)).toEqual(['./panel.css', '../core/dom', './c', '../theory/names', '../audio/voices']);
  });

  it('follows only the imports the bundle runs: types are erased', () => {
    const source = [
      "import type { A } from './a';",
      "import { type B, type C } from './b';",
      "import { type D, e } from './d';",
      "export type { F } from './f';",
      "export { g } from './g';",
      "import './h.css';",
    ].join('\n');
    expect(runtimeSpecifiers(source)).toEqual(['./d', './g', './h.css']);
  });

  it.each([
    ['a ring inside one feature', [['lab/a', ['lab/b']], ['lab/b', ['lab/a']]], []],
    ['a ring through two features', [['lab/a', ['tuner/public']], ['tuner/public', ['tuner/x']], ['tuner/x', ['lab/a', 'core/dom']], ['core/dom', []]],
      [['lab/a', 'tuner/public', 'tuner/x']]],
    ['a chain without a ring', [['lab/a', ['tuner/public']], ['tuner/public', ['core/dom']], ['core/dom', []]], []],
  ])('import cycles: %s', (_, edges, cycles) => {
    expect(cyclesAcrossFolders(new Map(edges as [string, string[]][]))).toEqual(cycles);
  });
});
