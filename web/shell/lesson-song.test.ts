import { describe, expect, it } from 'vitest';
import { swCreate, type SwSong } from '../songwriting/songwriter-record';
import { loadShippedConfig } from '../theory/config-fixture';
import type { TimedEntry } from '../theory/timed';
import { appendToLastSection } from './lesson-song';

loadShippedConfig();

const LAM: TimedEntry = { root: 9, quality: 'min', beats: 4 };
const DO = { root: 0, quality: 'maj', beats: 2 };

const grid = (n: number) => Array.from({ length: n }, () => DO);
const song = (...sections: ReturnType<typeof swCreate>[]): SwSong => ({ title: 'T', author: '', sections });
const shape = (s: SwSong) => s.sections.map((section) => [section.type, section.chords.length]);

describe('appendToLastSection', () => {
  it.each([
    ['an empty song gets one couplet holding the chord', song(), [['couplet', 1]]],
    ['a last section with room takes it, even a refrain', song(swCreate('couplet', grid(3)), swCreate('refrain', grid(23))), [['couplet', 3], ['refrain', 24]]],
    ['a full last grid opens a new couplet', song(swCreate('pont', grid(24))), [['pont', 24], ['couplet', 1]]],
    ['the 32nd section may still open', song(...Array.from({ length: 31 }, () => swCreate('refrain', grid(24)))), [...Array(31).fill(['refrain', 24]), ['couplet', 1]]],
  ])('%s', (_, target, expected) => {
    expect(appendToLastSection(target, LAM)).toBe(true);
    expect(shape(target)).toEqual(expected);
    expect(target.sections.at(-1)?.chords.at(-1)).toEqual(LAM);
  });

  it('refuses at 32 sections and leaves the song untouched', () => {
    const full = song(...Array.from({ length: 32 }, () => swCreate('couplet')));
    const before = JSON.stringify(full);
    expect(appendToLastSection(full, LAM)).toBe(false);
    expect(JSON.stringify(full)).toBe(before);
  });

  it('appends a copy, so a later change to the entry does not reach the song', () => {
    const target = song();
    const entry = { ...LAM };
    appendToLastSection(target, entry);
    entry.beats = 8;
    expect(target.sections[0].chords[0].beats).toBe(4);
  });
});
