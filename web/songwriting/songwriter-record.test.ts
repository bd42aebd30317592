import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { swClean, swSectionHeading } from './songwriter-record';

beforeAll(loadShippedConfig);

const chord = (root: number, quality = 'maj') => ({ root, quality, beats: 4 });
const section = (fields: Record<string, unknown>) => swClean({ sections: [fields] }).sections[0];

describe('swClean', () => {
  it.each([
    ['an array', [1, 2]],
    ['null', null],
    ['text', 'chanson'],
  ])('gives the default record with no section for %s', (_, payload) => {
    expect(swClean(payload)).toEqual({ title: 'Ma nouvelle chanson', author: '', sections: [] });
  });

  it('keeps the first 32 sections, skips entries that are not objects and cuts the texts', () => {
    const sections = [null, 'x', ...Array.from({ length: 40 }, () => ({ type: 'refrain' }))];
    const song = swClean({ title: 'T'.repeat(150), author: 'A'.repeat(90), sections });
    expect(song.sections).toHaveLength(30);
    expect(song.title).toHaveLength(100);
    expect(song.author).toHaveLength(80);
    expect(swClean({ title: '', sections: [] }).title).toBe('');
  });

  it.each([
    [0, 1], [9, 8], [2.6, 3], ['3', 3], [undefined, 1], ['abc', 1], [-2, 1], [Infinity, 1],
  ])('reads repeat %s as %s', (repeat, expected) => {
    expect(section({ repeat }).repeat).toBe(expected);
  });

  it('keeps valid chords only, the first 24, normalised with a missing length as 4 beats', () => {
    const chords = [{ root: 12, quality: 'maj' }, { root: 2, quality: 'nope' }, { rest: true, beats: 2, x: 1 },
      { root: 9, quality: 'min', beats: 5, extra: true }, ...Array.from({ length: 30 }, (_, i) => chord(i % 12))];
    const cleaned = section({ chords }).chords;
    expect(cleaned).toHaveLength(24);
    expect(cleaned.slice(0, 3)).toEqual([{ rest: true, beats: 2 }, { root: 9, quality: 'min', beats: 4 }, chord(0)]);
  });

  it('turns an unknown type into a couplet and keeps name and lyrics within their limits', () => {
    const cleaned = section({ type: 'chorus', title: 'N'.repeat(90), lyrics: 'l'.repeat(7000), id: 99 });
    expect(cleaned).toMatchObject({ type: 'couplet', title: 'N'.repeat(80) });
    expect(cleaned.lyrics).toHaveLength(6000);
    expect(cleaned.id).not.toBe(99);
  });

  it('gives fresh ids to every section it creates', () => {
    const ids = swClean({ sections: [{}, {}, {}] }).sections.map((s) => s.id);
    expect(new Set(ids).size).toBe(3);
  });
});

describe('swSectionHeading', () => {
  it.each([
    [{ type: 'pont' }, 'Pont'],
    [{ type: 'refrain', repeat: 2 }, 'Refrain × 2'],
    [{ type: 'couplet', title: 'Couplet 2', repeat: 1 }, 'Couplet 2'],
  ])('%j reads %s', (fields, heading) => {
    expect(swSectionHeading(section(fields))).toBe(heading);
  });
});
