import { describe, expect, it } from 'vitest';
import { ALLOWED, checkDomOwners, declaredIds, lookedUpIds } from '../scripts/check-dom-owners.mjs';

describe('markup ownership', () => {
  it('holds in the page as it is, each exception with its reason', () => {
    expect(checkDomOwners()).toEqual([]);
    for (const reason of Object.values(ALLOWED)) expect(reason).toMatch(/\w{4}/);
  });

  it('finds an other folder’s lookup once the exception is gone', () => {
    const faults = checkDomOwners({ allowed: {} });
    expect(faults).toContainEqual(expect.stringMatching(/^shell\/settings\.ts:\d+ → #k411Settings \(tuner\/\)$/));
    expect(faults).toContainEqual(expect.stringMatching(/^core\/workspace-table\.ts:\d+ → #labWorkspace \(shell\/\)$/));
  });

  it('drops an exception no lookup needs any more', () => {
    expect(checkDomOwners({ allowed: { ...ALLOWED, 'tuner/tuner-view.ts → shell': 'reason' } })).toEqual([
      'tuner/tuner-view.ts → shell: allowed but no longer looked up',
    ]);
  });

  it('reads ids declared in markup and in code, never in comments', () => {
    expect(declaredIds('a/x.html', '<p id="tunerA4"></p><b id="bpm">')).toEqual(['tunerA4', 'bpm']);
    expect(declaredIds('a/x.ts', "el('p', { attrs: { id: 'k1Line' } });\nnode.id = 'k2Box';\n// id: 'gone'")).toEqual(['k1Line', 'k2Box']);
  });

  it.each([
    ['a distinctive id anywhere', "const ids = ['tunerA4'];", ['tunerA4']],
    ['an id in a selector', "document.querySelector('#tunerA4 option')", ['tunerA4']],
    ['a plain word in a DOM call', "byId<HTMLInputElement>('bpm'); value('bpm')", ['bpm', 'bpm']],
    ['a plain word used as data', "restore('bpm'); const unit = 'bpm';", []],
    ['an unknown id', "byId('elsewhere')", []],
    ['a commented lookup', "// byId('tunerA4')", []],
  ])('%s', (_, source, ids) => {
    expect(lookedUpIds(source, new Set(['tunerA4', 'bpm'])).map(([id]) => id)).toEqual(ids);
  });
});
