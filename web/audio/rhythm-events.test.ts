import { describe, expect, it } from 'vitest';
import { k33BuildRhythmEvents, type RhythmEvent, type RhythmOptions } from './rhythm-events';
import { cleanRhythmSettings, type RhythmControls } from './rhythm-settings';

const DO = { root: 0, quality: 'maj' };
const SOL = { root: 7, quality: 'maj' };
const REST = { rest: true as const };
const FOLK_BAR = [
  '0: guitar D, bass, kick, hat',
  '2: guitar D, snare, hat',
  '3: guitar U',
  '4: bass, kick, hat',
  '5: guitar U',
  '6: guitar D, snare, hat',
  '7: guitar U',
];

/** One line per half beat that sounds: "h: guitar D, bass, kick, hat". */
function grid(events: RhythmEvent[]): string[] {
  const lines = new Map<number, string[]>();
  for (const e of events) {
    const h = e.beat * 2;
    lines.set(h, [...(lines.get(h) ?? []), e.kind === 'guitar' ? `guitar ${e.mark}` : e.kind]);
  }
  return [...lines].map(([h, kinds]) => `${h}: ${kinds.join(', ')}`);
}

function build(queue: unknown[], controls: RhythmControls = {}, options?: RhythmOptions) {
  return k33BuildRhythmEvents(queue, cleanRhythmSettings(controls), options);
}

describe('k33BuildRhythmEvents', () => {
  it.each([
    {
      case: 'one 4-beat chord, folk',
      queue: [{ ...DO, beats: 4 }],
      controls: {},
      expected: FOLK_BAR,
    },
    {
      case: 'one half-beat chord',
      queue: [{ ...DO, beats: 0.5 }],
      controls: {},
      expected: ['0: guitar D, bass, kick, hat'],
    },
    {
      // Sol starts on half beat 1: full downstroke and a bass note, then the pattern at the piece's position.
      case: 'chord change on a half beat',
      queue: [{ ...DO, beats: 0.5 }, { ...SOL, beats: 2 }],
      controls: { style: 'pop' },
      expected: ['0: guitar D, bass, kick, hat', '1: guitar D, bass', '2: guitar D, snare, hat', '3: guitar U', '4: guitar D, bass, kick, hat'],
    },
    {
      case: 'chord change mid-bar, rock',
      queue: [{ ...DO, beats: 2 }, { ...SOL, beats: 2 }],
      controls: { style: 'rock' },
      expected: [
        '0: guitar D, bass, kick, hat',
        '2: guitar X, snare, hat',
        '4: guitar D, bass, kick, hat',
        '5: guitar D',
        '6: guitar X, snare, hat',
      ],
    },
    {
      case: 'rest without rest drums',
      queue: [{ ...DO, beats: 1 }, { ...REST, beats: 2 }, { ...SOL, beats: 1 }],
      controls: { style: 'ballad' },
      expected: ['0: guitar D, bass, kick, hat', '6: guitar D, bass, snare, hat', '7: guitar U'],
    },
    {
      case: 'rest with rest drums',
      queue: [{ ...REST, beats: 2 }, { ...DO, beats: 1 }],
      controls: { drumsDuringRests: true },
      expected: ['0: kick, hat', '2: snare, hat', '4: guitar D, bass, kick, hat', '5: guitar U'],
    },
    {
      case: 'reggae hats on every half beat',
      queue: [{ ...DO, beats: 2 }],
      controls: { style: 'reggae' },
      expected: ['0: guitar D, bass, kick, hat', '1: guitar U, hat', '2: snare, hat', '3: guitar U, hat'],
    },
    {
      case: 'arpeggio starts each chord with a downstroke',
      queue: [{ ...DO, beats: 2 }, { ...SOL, beats: 2 }],
      controls: { style: 'arpeggio', drums: false },
      expected: ['0: guitar D, bass', '1: guitar 3', '2: guitar 2', '3: guitar 4', '4: guitar D, bass', '5: guitar 3', '6: guitar 2', '7: guitar 5'],
    },
    {
      case: 'unknown style reads as folk; the pattern wraps every bar',
      queue: [{ ...DO, beats: 6 }],
      controls: { style: 'samba' },
      expected: [
        ...FOLK_BAR,
        '8: guitar D, bass, kick, hat',
        '10: guitar D, snare, hat',
        '11: guitar U',
      ],
    },
  ])('$case', ({ queue, controls, expected }) => {
    const options = controls.drums === false ? { drums: false } : {};
    expect(grid(build(queue, controls, options).events)).toEqual(expected);
  });

  it('turns off parts by option and applies the energy', () => {
    const plan = build([{ ...DO, beats: 4 }], {}, { guitar: false, bass: false, energy: 0.5 });
    expect(new Set(plan.events.map((e) => e.kind))).toEqual(new Set(['kick', 'snare', 'hat']));
    expect(plan.events.every((e) => e.energy === 0.5)).toBe(true);
  });

  it('gives entries without a length the default, and queue items their own length', () => {
    const plan = build([{ chord: DO }, { chord: { ...SOL, beats: 1 }, beats: 2 }, { chord: REST }], { beats: 2 });
    expect(plan.ranges.map((r) => [r.start, r.end])).toEqual([
      [0, 2],
      [2, 4],
      [4, 6],
    ]);
    expect(plan.totalBeats).toBe(6);
    expect(plan.events.find((e) => e.beat === 2 && e.kind === 'guitar')).toMatchObject({ chord: { ...SOL, beats: 1 }, index: 1 });
  });

  it('is empty for an empty queue', () => {
    expect(build([])).toEqual({ events: [], ranges: [], totalBeats: 0 });
  });

  it('builds a 2048-entry queue with every entry at its own place', () => {
    const lengths = [0.5, 1, 2, 3, 4, 6, 8, 12, 16];
    const queue = Array.from({ length: 2048 }, (_, i) =>
      i % 7 === 3 ? { chord: REST, beats: lengths[i % 9] } : { chord: { root: i % 12, quality: 'min' }, beats: lengths[i % 9] },
    );
    const plan = build(queue, { bass: false, drums: false }, { bass: false, drums: false });
    expect(plan.totalBeats).toBe(queue.reduce((sum, item) => sum + item.beats, 0));
    // Every chord entry opens with exactly one downstroke on its first beat, and no event leaks outside its range.
    const openings = plan.events.filter((e) => e.beat === plan.ranges[e.index].start);
    expect(openings.map((e) => e.index)).toEqual(queue.flatMap((_, i) => (i % 7 === 3 ? [] : [i])));
    const leaks = plan.events.filter((e) => e.beat < plan.ranges[e.index].start || e.beat >= plan.ranges[e.index].end);
    expect(leaks).toEqual([]);
    expect(plan.events.every((e, i) => i === 0 || e.beat >= plan.events[i - 1].beat)).toBe(true);
  });
});
