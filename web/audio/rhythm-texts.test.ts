import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { setMode, setTonic } from '../theory/key-state';
import { k33BuildRhythmEvents } from './rhythm-events';
import { cleanRhythmSettings } from './rhythm-settings';
import { playingLine, previewQueue, rhythmCells, sectionLabels } from './rhythm-texts';
import type { QueueItem, Transport } from './transport';

beforeAll(() => {
  loadShippedConfig();
});

function markOf(queue: QueueItem[], index: number) {
  const plan = k33BuildRhythmEvents(queue, cleanRhythmSettings({}));
  const transport = { queue, ...plan } as unknown as Transport;
  return { transport, index, cell: 0, elapsed: 0 };
}

describe('rhythm panel texts', () => {
  it('names the entry being played, with its section when it has one', () => {
    const queue: QueueItem[] = [
      { chord: { root: 9, quality: 'min' }, beats: 2, section: 'refrain' },
      { chord: { rest: true }, beats: 0.5 },
      { chord: { root: 0, quality: 'maj', beats: 1 }, section: 'pont' },
    ];
    expect(playingLine(markOf(queue, 1))).toBe('▶ Silence · 0,5 temps · 2 / 3');
    expect(playingLine(markOf(queue, 0))).toMatch(/^▶ Section · .*Lam.* · 2 temps · 1 \/ 3$/);
    sectionLabels.songwriter = (s) => (s === 'pont' ? 'Pont' : undefined);
    expect(playingLine(markOf(queue, 2))).toMatch(/^▶ Pont · .* · 1 temps · 3 \/ 3$/);
  });

  it('counts the half beats of a bar', () => {
    expect(rhythmCells('reggae').map((c) => `${c.mark}${c.count}`)).toEqual(['·1', 'U1 &', '·2', 'U2 &', '·3', 'U3 &', '·4', 'U4 &']);
    expect(rhythmCells('nope')[0].mark).toBe('D');
  });

  it('previews the first chord of the progression, else the tonic chord', () => {
    setTonic(2);
    setMode('minor');
    expect(previewQueue([{ rest: true, beats: 4 }, { root: 7, quality: 'm7', beats: 1 }])).toEqual([
      { chord: { root: 7, quality: 'm7' } },
      { chord: { root: 7, quality: 'm7' } },
    ]);
    expect(previewQueue([{ rest: true }])).toEqual([{ chord: { root: 2, quality: 'min' } }, { chord: { root: 2, quality: 'min' } }]);
    setMode('major');
    expect(previewQueue([])[0]).toEqual({ chord: { root: 2, quality: 'maj' } });
  });
});
