import { describe, expect, it } from 'vitest';
import { tunerHz } from '../theory/pitch-names';
import {
  academyNoteStep, academyTapVerdict, academyTuningHear, academyTuningMute, academyTuningPick, newTuningStep,
} from './academy-checks';

const taps = (gaps: number[]): number[] => gaps.reduce((times, gap) => [...times, times[times.length - 1] + gap], [1000]);
const cents = (midi: number, c: number): number => tunerHz(midi) * 2 ** (c / 1200);

describe('single note held on A2', () => {
  it.each([
    ['four readings within 35 cents', [110, 111, 110.5, 112], [1, 2, 3, 4]],
    ['54 cents in between resets', [110, 111, 113.5, 110.5, 112], [1, 2, 0, 1, 2]],
    ['the octave above is another note', [220, 110], [0, 1]],
  ])('%s', (_, readings, counts) => {
    let count = 0;
    const seen = readings.map((hz) => (count = academyNoteStep(count, hz, 45).count));
    expect(seen).toEqual(counts);
  });
});

describe('tapped pulse', () => {
  it.each([
    ['500 ms apart', taps(Array(7).fill(500)), { kind: 'regular', bpm: 120 }],
    ['200 ms apart, too fast', taps(Array(7).fill(200)), { kind: 'irregular' }],
    ['1600 ms apart, too slow', taps(Array(7).fill(1600)), { kind: 'irregular' }],
    ['300 and 700 ms alternating', taps([300, 700, 300, 700, 300, 700, 300]), { kind: 'irregular' }],
    ['slightly uneven around 1 s', taps([950, 1050, 1000, 980, 1020, 1000, 1000]), { kind: 'regular', bpm: 60 }],
    ['five presses so far', taps(Array(4).fill(500)), { kind: 'counting', count: 5 }],
  ])('%s', (_, times, verdict) => {
    expect(academyTapVerdict(times)).toEqual(verdict);
  });
});

describe('tuning step', () => {
  it.each([[12, true], [-12, true], [13, false], [-13, false]])('%s cents is in tune: %s', (c, inTune) => {
    const step = newTuningStep();
    expect(academyTuningHear(step, cents(40, c), 0)).toMatchObject({ inTune, count: inTune ? 1 : 0 });
  });

  it.each([
    ['the low Mi still ringing after it was validated', 40, 0, 'other-note'],
    ['the high Mi', 64, 0, 'other-note'],
    ['the La string a whole tone flat', 45, -200, 'reading'],
    ['the La string nearly a minor third sharp', 45, 290, 'reading'],
  ])('while tuning La, %s is %s', (_, midi, c, kind) => {
    const step = newTuningStep();
    for (let i = 0; i < 3; i++) academyTuningHear(step, tunerHz(40), 0);
    expect(step.current).toBe(1);
    academyTuningHear(step, tunerHz(45), 0);
    expect(academyTuningHear(step, cents(midi, c), 0)).toMatchObject({ kind });
    expect(step.count).toBe(0);
  });

  it('verifies a string after three in-tune readings and moves to the lowest string left', () => {
    const step = newTuningStep();
    academyTuningPick(step, 2);
    academyTuningHear(step, cents(50, 3), 0);
    academyTuningHear(step, cents(50, -20), 0);
    expect(step.count).toBe(0);
    for (let i = 0; i < 2; i++) academyTuningHear(step, cents(50, 5), 0);
    expect(academyTuningHear(step, cents(50, 0), 0)).toMatchObject({ stringDone: true, allDone: false, count: 0 });
    expect([step.current, [...step.verified]]).toEqual([0, [2]]);
  });

  it('completes when the six strings are verified', () => {
    const step = newTuningStep();
    let last;
    for (const midi of [40, 45, 50, 55, 59, 64]) for (let i = 0; i < 3; i++) last = academyTuningHear(step, tunerHz(midi), 0);
    expect(last).toMatchObject({ allDone: true });
    expect(step.verified.size).toBe(6);
  });

  it('counts nothing within 1.8 s of the reference tone', () => {
    const step = newTuningStep();
    academyTuningHear(step, tunerHz(40), 0);
    academyTuningMute(step, 1000);
    expect(step.count).toBe(0);
    expect(academyTuningHear(step, tunerHz(40), 2799)).toEqual({ kind: 'ignored' });
    expect(academyTuningHear(step, tunerHz(40), 2800)).toMatchObject({ count: 1 });
  });

  it('ignores a pitch that gives no finite distance', () => {
    expect(academyTuningHear(newTuningStep(), 0, 0)).toEqual({ kind: 'ignored' });
  });
});
