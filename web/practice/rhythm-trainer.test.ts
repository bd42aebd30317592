import { describe, expect, it } from 'vitest';
import type { Timers } from '../audio/scheduler';
import { plainText } from '../../scripts/typography.mjs';
import {
  cleanRhythmRecord, k23Judge, k23Recorded, k23Score, k23Stage, k23Tempo, k23Window, K23_TICK_MS, RhythmTest,
} from './rhythm-trainer';

// A fake audio clock whose interval timer fires every tick as the clock moves.
function rig(bpm = 80, meter = 4, offsetMs = 0) {
  let now = 10;
  let interval: (() => void) | null = null;
  const clicks: { when: number; accent: boolean; at: number }[] = [];
  const stages: string[] = [];
  let over = 0;
  const timers: Timers = {
    setInterval: (fn) => { interval = fn; return 1; },
    clearInterval: () => { interval = null; },
  };
  const test = new RhythmTest(
    { now: () => now, click: (when, accent) => clicks.push({ when, accent, at: now }), timers },
    bpm, meter, offsetMs,
    { stage: (text) => stages.push(text), over: () => { over++; test.cancel(); } },
  );
  const run = (seconds: number): void => {
    const end = now + seconds;
    while (now < end - 1e-9 && interval) {
      now = Math.min(end, now + K23_TICK_MS / 1000);
      interval();
    }
  };
  /** Moves the clock to `ms` from beat `beat` (0 = first counted beat) and taps. */
  const tapAt = (beat: number, ms: number): string => {
    now = test.anchor + (beat + 4) * test.period + ms / 1000;
    return test.tap();
  };
  return { test, clicks, stages, run, tapAt, overs: () => over, running: () => interval !== null };
}

describe('tap test scheduling', () => {
  it('schedules 20 clicks ahead on the audio clock, accents each bar, then ends itself', () => {
    const { test, clicks, stages, run, overs, running } = rig(120, 3);
    expect(stages[0]).toBe('Prépare-toi…');
    run(12);
    expect(clicks.map((c) => c.when)).toEqual(Array.from({ length: 20 }, (_, n) => test.anchor + n * 0.5));
    expect(clicks.filter((c) => c.accent).length).toBe(7);
    expect(clicks.every((c) => c.when - c.at <= 0.13 + 1e-9 && c.when >= c.at)).toBe(true);
    expect(stages).toContain('Décompte · 4 temps');
    expect(stages).toContain('Décompte · 1 temps');
    expect(stages.map(plainText)).toContain('Joue ! · temps 1 / 16');
    expect(stages.map(plainText)).toContain('Joue ! · temps 16 / 16');
    expect(overs()).toBe(1);
    expect(running()).toBe(false);
  });
});

describe('tap judgement', () => {
  it.each([
    // bpm, offset, beat, ms from the beat, feedback
    [80, 0, 0, 0, '✓ Pile sur le temps ! Écart mesuré : 0 ms.'],
    [80, 0, 2, 65, '✓ Pile sur le temps ! Écart mesuré : 65 ms.'],
    [80, 0, 2, 100, '✓ Bon placement ! Écart mesuré : 100 ms.'],
    [80, 0, 2, 160, '↘ Un peu en retard. Écart mesuré : 160 ms.'],
    [80, 0, 2, -200, '↗ Un peu en avance. Écart mesuré : -200 ms.'],
    [80, 50, 5, 40, '✓ Pile sur le temps ! Écart mesuré : -10 ms.'],
    [180, 0, 5, -120, '↗ Un peu en avance. Écart mesuré : -120 ms.'],
    [180, 0, 5, 85, '✓ Bon placement ! Écart mesuré : 85 ms.'],
  ])('%i BPM, correction %i, beat %i at %i ms', (bpm, offset, beat, ms, text) => {
    const { tapAt } = rig(bpm, 4, offset);
    expect(tapAt(beat, ms)).toEqual(text);
  });

  it('refuses early taps, repeated beats and taps after the sixteenth, and counts only hits', () => {
    const { test, tapAt } = rig();
    expect(tapAt(-1, 0)).toBe('Attends la fin des quatre temps de préparation.');
    expect(test.tappedAny).toBe(false);
    expect(tapAt(0, 20)).toEqual('✓ Pile sur le temps ! Écart mesuré : 20 ms.');
    expect(tapAt(0, 40)).toEqual('Déjà enregistré pour ce temps : attends le prochain.');
    expect(tapAt(1, 300)).toEqual('↘ Un peu en retard. Écart mesuré : 300 ms.');
    expect(tapAt(16, 0)).toBe('Les seize battements sont terminés.');
    expect(test.good).toBe(1);
    expect(test.tappedAny).toBe(true);
  });

  it('judges a corrected gap beyond half a period against the neighbouring beat', () => {
    // 180 BPM: period 333 ms; a tap 250 ms early with a +100 ms correction is 350 ms early corrected,
    // 17 ms from the previous beat.
    expect(k23Judge(-250, 100, 1000 / 3).verdict).toBe('perfect');
  });

  it.each([
    [750, 150, 65],
    [1000 / 3, 90, 40.5],
  ])('window for a %d ms period', (period, window, perfect) => {
    const got = k23Window(period);
    expect(got.window).toBeCloseTo(window, 9);
    expect(got.perfect).toBeCloseTo(perfect, 9);
  });
});

describe('tap test record', () => {
  it.each([
    ['', 80], ['0', 80], ['abc', 80], ['20', 40], ['300', 180], ['99.6', 100],
  ])('tempo field %j reads as %i', (text, bpm) => {
    expect(k23Tempo(text)).toBe(bpm);
  });

  it('scores 10 good taps as 63 % and keeps the best', () => {
    expect(k23Score(10)).toBe(63);
    expect(k23Recorded({ sessions: 2, best: 80, last: 80, lastHits: 13 }, 10))
      .toEqual({ sessions: 3, best: 80, last: 63, lastHits: 10 });
  });

  it.each([
    [{ sessions: 4, best: 75, last: 50, lastHits: 8 }, { sessions: 4, best: 75, last: 50, lastHits: 8 }],
    [{ sessions: 1.5, best: 101, last: -1, lastHits: 17 }, { sessions: 0, best: 0, last: 0, lastHits: 0 }],
    [{ sessions: '3', best: null }, { sessions: 0, best: 0, last: 0, lastHits: 0 }],
    [null, { sessions: 0, best: 0, last: 0, lastHits: 0 }],
  ])('cleans %j', (raw, clean) => {
    expect(cleanRhythmRecord(raw)).toEqual(clean);
  });

  it('stage line before, during and after', () => {
    expect([k23Stage(-0.1), k23Stage(3.2), k23Stage(4), k23Stage(19.9), k23Stage(20.3)])
      .toEqual(['Prépare-toi…', 'Décompte · 1 temps', 'Joue ! · temps 1 / 16', 'Joue ! · temps 16 / 16', null]);
  });
});
