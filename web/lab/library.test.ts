import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { cleanLibrary, entryMeta, importLibrary, libraryName, type LibraryEntry } from './library';

const project = (chords = 2, sections = 1) => ({
  format: 'Vonka', chords: Array.from({ length: chords }, () => ({ root: 0, quality: 'maj', beats: 4 })),
  writer: { sections: Array.from({ length: sections }, () => ({})) },
});
const entry = (name: string, saved = '2026-03-12T10:00:00.000Z', p: Record<string, unknown> = project()): LibraryEntry => ({ name, saved, project: p });

describe('cleanLibrary', () => {
  it('drops invalid entries, cuts names and dates, keeps the first 40', () => {
    const raw = [
      { name: 'n'.repeat(150), saved: 'd'.repeat(50), project: project() },
      { name: 'sans projet', saved: '' },
      { name: 'trop long', saved: '', project: project(25) },
      { name: 'autre format', saved: '', project: { format: 'VonkaTabLab', chords: [] } },
      { name: 3, saved: '', project: project() },
      ...Array.from({ length: 45 }, (_, i) => entry(`m${i}`)),
    ];
    const clean = cleanLibrary(raw);
    expect(clean).toHaveLength(40);
    expect(clean[0].name).toHaveLength(100);
    expect(clean[0].saved).toHaveLength(32);
    expect(clean[39].name).toBe('m38');
  });

  it.each([null, {}, 'x', 12])('%j reads as an empty library', (raw) => {
    expect(cleanLibrary(raw)).toEqual([]);
  });
});

describe('importLibrary', () => {
  const file = (items: unknown) => ({ format: 'VonkaLibrary', version: 1, items });

  it('appends valid entries after the existing ones, skipping a known name and date', () => {
    const current = [entry('A'), entry('B')];
    const result = importLibrary(current, file([entry('A'), entry('A', '2027-01-01'), { bad: true }, entry('C')]));
    expect(result).toEqual({ ok: true, added: 2, items: [...current, entry('A', '2027-01-01'), entry('C')] });
  });

  it('stops at 40 entries', () => {
    const current = Array.from({ length: 39 }, (_, i) => entry(`m${i}`));
    const result = importLibrary(current, file([entry('x'), entry('y')]));
    expect(result.ok && [result.added, result.items.length]).toEqual([1, 40]);
  });

  it.each([
    [null, 'Ce fichier ne contient pas une bibliothèque Vonk’a.'],
    [{ format: 'Vonka', items: [] }, 'Ce fichier ne contient pas une bibliothèque Vonk’a.'],
    [{ format: 'VonkaLibrary', items: 'x' }, 'Ce fichier ne contient pas une bibliothèque Vonk’a.'],
    [file([{ name: 'x' }]), 'Aucun morceau valide dans ce fichier.'],
    [file([...Array.from({ length: 40 }, () => ({})), entry('41e')]), 'Aucun morceau valide dans ce fichier.'],
  ])('refuses %j', (parsed, reason) => {
    expect(importLibrary([], parsed)).toEqual({ ok: false, reason });
  });
});

describe('library texts', () => {
  it.each([
    ['  Mon titre  ', 'Chanson', 'Mon titre'],
    ['   ', ' Chanson ', 'Chanson'],
    ['', '', 'Ma composition'],
    ['a'.repeat(120), '', 'a'.repeat(100)],
  ])('name from %j and %j', (field, title, expected) => {
    expect(libraryName(field, title)).toBe(expected);
  });

  it('describes an entry, with an unreadable date said as such', () => {
    expect(entryMeta(entry('A', '2026-03-12T10:00:00.000Z', project(4, 2)))).toBe('12/03/2026 · 4 accords · 2 sections');
    expect(entryMeta(entry('A', 'hier', { format: 'Vonka', chords: [] }))).toBe('Date inconnue · 0 accords · 0 sections');
  });
});

it('library cleaning never throws and is stable on any JSON', () => {
  fc.assert(fc.property(fc.oneof(fc.jsonValue(), fc.array(fc.record({ name: fc.jsonValue(), saved: fc.jsonValue(), project: fc.oneof(fc.jsonValue(), fc.constant(project())) }, { requiredKeys: [] }))), (raw) => {
    const once = cleanLibrary(raw);
    expect(cleanLibrary(JSON.parse(JSON.stringify(once)))).toEqual(once);
    const firstForty = Array.isArray(raw) ? cleanLibrary(raw.slice(0, 40)) : [];
    expect(importLibrary([], { format: 'VonkaLibrary', items: raw }).ok).toBe(firstForty.length > 0);
  }), { numRuns: 1000, seed: 11 });
});
