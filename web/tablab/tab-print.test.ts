import { describe, expect, it } from 'vitest';
import { tab26Blank } from '../theory/tab-model';
import { tab27PrintBlocks } from './tab-print';

describe('printed tab sheet', () => {
  it('prints 30 steps in blocks 1–12, 13–24 and 25–30, high string first', () => {
    const riff = tab26Blank();
    riff.steps = [...riff.steps, ...tab26Blank().steps].slice(0, 30);
    riff.steps[0].notes[5] = 3;
    riff.steps[0].beats = 1;
    const blocks = tab27PrintBlocks(riff);
    expect(blocks.map((b) => [b.first, b.last])).toEqual([[1, 12], [13, 24], [25, 30]]);
    expect(blocks[0].rows.map((r) => r.label).join('')).toBe('eBGDAE');
    expect(blocks[0].rows[0].cells[0].mark).toBe('3');
    expect(blocks[0].durations).toEqual('Durées (temps) : 1 · ' + Array(11).fill('0,5').join(' · '));
  });
});
