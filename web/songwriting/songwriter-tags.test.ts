import { describe, expect, it } from 'vitest';
import { NBSP, swInsertIndex, swInsertTag, swLinePieces, swTagTexts } from './songwriter-tags';

describe('swLinePieces', () => {
  it.each([
    ['[Am]Hello [G]world', [{ chord: 'Am', text: 'Hello ' }, { chord: 'G', text: 'world' }]],
    ['Je [Lam]cherche', [{ chord: NBSP, text: 'Je ' }, { chord: 'Lam', text: 'cherche' }]],
    ['fin [Do]', [{ chord: NBSP, text: 'fin ' }, { chord: 'Do', text: NBSP }]],
    ['[Lam · Am]deux', [{ chord: 'Lam · Am', text: 'deux' }]],
    ['[]vide', null],
    [`[${'x'.repeat(35)}]long`, null],
    [`[${'x'.repeat(34)}]juste`, [{ chord: 'x'.repeat(34), text: 'juste' }]],
    ['pas de tag', null],
  ])('%s', (line, pieces) => {
    expect(swLinePieces(line)).toEqual(pieces);
  });

  it('never lets a tag run over a line break', () => {
    expect(swTagTexts('[Am\n]x [G]y')).toEqual(['G']);
  });
});

describe('insertion', () => {
  const lyrics = '[Am]un [G]deux trois';
  it.each([
    ['before any tag', 0, 3, 0],
    ['after two tags', lyrics.length, 3, 2],
    ['after two tags in a two-entry grid', lyrics.length, 2, 1],
    ['between the tags', 6, 3, 1],
  ])('%s uses entry %#', (_, cursor, grid, index) => {
    expect(swInsertIndex(lyrics, cursor, grid)).toBe(index);
  });

  it('replaces the selection and puts the cursor right after the tag', () => {
    expect(swInsertTag('un mot ici', 3, 6, 'Fa')).toEqual({ lyrics: 'un [Fa] ici', cursor: 7 });
  });
});
