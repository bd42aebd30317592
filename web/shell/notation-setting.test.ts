import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setConfig, type Config } from '../core/config';
import { notationRedraw } from '../core/hooks';
import { k482SetNotation, k482SetupNotation, k49RefreshNotation } from './notation-setting';
import { loadShippedConfig } from '../theory/config-fixture';
import { k482Notation } from '../theory/notation';
import { fakeStorage } from '../theory/storage-fixture';
import { fillNoteOptions } from '../views/note-options';

/** Just enough of an element for selectors, options and the preview builder. */
class FakeNode {
  children: FakeNode[] = [];
  textContent = '';
  className = '';
  value = '';
  /** Only the notation selectors answer the shell's delegated listener. */
  notationSelector = false;
  replaceChildren(...nodes: FakeNode[]): void {
    this.children = nodes;
  }
  append(node: FakeNode): void {
    this.children.push(node);
  }
  get options(): FakeNode[] {
    return this.children;
  }
  setAttribute(name: string, value: string): void {
    if (name === 'value') this.value = value;
  }
  matches(): boolean {
    return this.notationSelector;
  }
  change(value: string): void {
    this.value = value;
    for (const listener of documentListeners) listener({ target: this });
  }
}

const documentListeners: ((event: { target: FakeNode }) => void)[] = [];

function notationSelector(): FakeNode {
  return Object.assign(new FakeNode(), { notationSelector: true });
}

function installPage() {
  const selectors = [notationSelector(), notationSelector(), notationSelector()];
  documentListeners.length = 0;
  const byId = new Map<string, FakeNode>([
    ['k49SettingsPreview', new FakeNode()],
    ['k49ModalPreview', new FakeNode()],
  ]);
  const notes = new FakeNode();
  byId.set('k47ChordRoot', notes);
  vi.stubGlobal('document', {
    querySelectorAll: (selector: string) => (selector === '[data-k482-notation]' ? selectors : []),
    getElementById: (id: string) => byId.get(id) ?? null,
    createElement: () => new FakeNode(),
    addEventListener: (_type: string, listener: (event: { target: FakeNode }) => void) => documentListeners.push(listener),
  });
  // A note selector with an "all" option first, as the reference's root filter has: filled, it follows.
  fillNoteOptions('k47ChordRoot', [['all', 'Toutes les notes']]);
  const preview = (id: string) => byId.get(id)!.children.map((chip) => chip.textContent);
  /** The "all" option, Do and Fa♯. */
  const noteNames = () => ['all', '0', '6'].map((value) => notes.options.find((o) => o.value === value)?.textContent);
  return { selectors, noteNames, preview };
}

let config: Config;
let redraws = 0;
notationRedraw.add(() => redraws++);

beforeEach(() => {
  config = loadShippedConfig();
  redraws = 0;
  vi.stubGlobal('localStorage', fakeStorage());
});
afterEach(() => vi.unstubAllGlobals());

describe('changing the notation', () => {
  it('moves every selector, renames the note options but not "all", and refreshes both previews', () => {
    const { selectors, noteNames, preview } = installPage();
    k482SetNotation('en');
    expect(k482Notation).toBe('en');
    expect(localStorage.getItem('vonka482.notation')).toBe('en');
    expect(redraws).toBe(1);
    expect(selectors.map((s) => s.value)).toEqual(['en', 'en', 'en']);
    expect(noteNames()).toEqual(['Toutes les notes', 'C', 'F#']);
    expect(preview('k49SettingsPreview')).toEqual(['C', 'Am', 'F#m', 'D7']);
    expect(preview('k49ModalPreview')).toEqual(['C', 'Am', 'F#m', 'D7']);
  });

  it.each(['EN', '', 'français'])('ignores %j', (value) => {
    const { selectors } = installPage();
    k482SetNotation('fr');
    redraws = 0;
    k482SetNotation(value);
    expect(k482Notation).toBe('fr');
    expect(localStorage.getItem('vonka482.notation')).toBe('fr');
    expect(redraws).toBe(0);
    expect(selectors.map((s) => s.value)).toEqual(['fr', 'fr', 'fr']);
  });

  it('still switches when storage refuses the write', () => {
    vi.stubGlobal('localStorage', fakeStorage({}, true));
    const { selectors, preview } = installPage();
    k482SetNotation('fr');
    expect(selectors.map((s) => s.value)).toEqual(['fr', 'fr', 'fr']);
    expect(preview('k49SettingsPreview')).toEqual(['Do', 'Lam', 'Fa♯m', 'Ré7']);
  });

  it('before the theory data is loaded, stores and moves the selectors only', () => {
    const { selectors, noteNames, preview } = installPage();
    k482SetNotation('fr');
    setConfig(null as unknown as Config);
    try {
      k482SetNotation('en');
    } finally {
      setConfig(config);
    }
    expect(localStorage.getItem('vonka482.notation')).toBe('en');
    expect(selectors.map((s) => s.value)).toEqual(['en', 'en', 'en']);
    expect(noteNames()).toEqual(['Toutes les notes', 'Do', 'Fa♯']);
    expect(preview('k49SettingsPreview')).toEqual(['Do', 'Lam', 'Fa♯m', 'Ré7']);
  });
});

describe('boot', () => {
  it('shows the current notation on every selector, and a change on one moves the others', () => {
    const { selectors, preview } = installPage();
    k482SetNotation('both');
    for (const s of selectors) s.value = '';
    k482SetupNotation();
    expect(selectors.map((s) => s.value)).toEqual(['both', 'both', 'both']);
    k49RefreshNotation();
    expect(preview('k49SettingsPreview')).toEqual(['Do · C', 'Lam · Am', 'Fa♯m · F#m', 'Ré7 · D7']);
    selectors[1].change('en');
    expect(selectors.map((s) => s.value)).toEqual(['en', 'en', 'en']);
    expect(k482Notation).toBe('en');
    // A neck tool bar's selector, built after boot, and a select that is not a notation selector.
    const later = notationSelector();
    selectors.push(later);
    later.change('fr');
    expect(k482Notation).toBe('fr');
    expect(selectors.map((s) => s.value)).toEqual(['fr', 'fr', 'fr', 'fr']);
    new FakeNode().change('en');
    expect(k482Notation).toBe('fr');
  });
});
