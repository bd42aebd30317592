import { describe, expect, it } from 'vitest';
import { canMark, countInMs, drillHint, drillLength, drillMoment, drillResult, type DrillRun } from './drills';
import { formatPracticeTime, readTempo, stepTempo } from './tempo';

const T0 = Date.UTC(2026, 0, 10, 9);
const run = (over: Partial<DrillRun> = {}): DrillRun => ({
  startedAt: T0, duration: 60, bpm: 120, meter: 4, success: 3, a: 0, b: 1, ...over,
});

describe('tempo fields', () => {
  it.each([
    ['', 80], ['0', 80], ['abc', 80], ['20', 40], ['300', 240], ['97.5', 97.5], ['  ', 80],
  ])('tempo %j reads as %d', (text, bpm) => expect(readTempo(text)).toBe(bpm));

  it.each([
    ['238', 5, 240], ['42', -5, 40], ['', 5, 85], ['100', 0, 100],
  ])('%s stepped by %d gives %d', (text, delta, bpm) => expect(stepTempo(text, delta)).toBe(bpm));

  it.each([
    [60, '01:00'], [120, '02:00'], [59.2, '01:00'], [0.1, '00:01'], [-3, '00:00'], [5, '00:05'],
  ])('%d s shows %s', (seconds, text) => expect(formatPracticeTime(seconds)).toBe(text));
});

describe('chord-change drill', () => {
  it.each([['30', 30], ['60', 60], ['120', 120], ['45', 60], ['', 60], [undefined, 60]])(
    'length %j runs %d s', (value, seconds) => expect(drillLength(value)).toBe(seconds));

  it('counts in one bar: 4/4 at 120 BPM lasts 2 s, marks refused, the wait rounded up', () => {
    expect(countInMs(true, 4, 120)).toBe(2000);
    expect(countInMs(false, 4, 120)).toBe(0);
    const r = run();
    expect(drillMoment(r, T0 - 1500)).toEqual({ phase: 'countIn', wait: 2 });
    expect(canMark(r, T0 - 1)).toBe(false);
    expect(canMark(r, T0)).toBe(true);
    expect(canMark(null, T0)).toBe(false);
  });

  it('switches chord every bar, A first', () => {
    const r = run();
    // 120 BPM in 4/4: a bar lasts 2 s.
    const chords = [0, 1.99, 2, 3.5, 4, 6.1].map((s) => {
      const m = drillMoment(r, T0 + s * 1000);
      return m.phase === 'playing' ? m.chord : m.phase;
    });
    expect(chords).toEqual([0, 0, 1, 1, 0, 1]);
    expect(drillMoment(r, T0 + 60000)).toEqual({ phase: 'over' });
    expect(drillHint(1, 3)).toBe('Joue le second accord · 3 changements réussis déclarés');
  });

  it.each([
    ['during the count-in', -1000, null],
    ['after 4.9 s', 4900, null],
    ['after 5 s', 5000, 5],
    ['after 12.7 s', 12700, 12],
    ['long past its end', 500000, 60],
  ])('a drill stopped %s records %j seconds', (_, elapsed, seconds) => {
    const result = drillResult(run(), T0 + elapsed);
    expect(result?.duration ?? null).toBe(seconds);
    if (result) expect(result).toMatchObject({ success: 3, bpm: 120, date: new Date(T0 + elapsed).toISOString() });
  });
});
