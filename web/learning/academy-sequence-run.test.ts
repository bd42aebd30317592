import { describe, expect, it } from 'vitest';
import type { ChordKey, ChordVerdict } from '../audio/chord-inspector';
import { cleanSequencePrefs, k473CreateSequence, type SequenceRun } from './academy-sequence-run';

const detected = (candidate: ChordKey): ChordVerdict => ({ state: 'detected', reason: 'ok', candidate, score: 0.8 });

/** A fake clock: each analysis 200 ms after the previous one. */
function player(run: SequenceRun) {
  let now = 0;
  return {
    hear(verdict: ChordVerdict | null, beat = 0) {
      now += 200;
      return run.receive(verdict, now, beat);
    },
    /** Three agreeing analyses of the expected chord. */
    confirm(beat = 0) {
      const key = run.chords[run.index];
      return [0, 1, 2].map(() => this.hear(detected(key), beat)).at(-1)!;
    },
  };
}

describe('preferences', () => {
  it.each([
    [{ mode: 'x', bpm: 300, rounds: 3, click: 1 }, { mode: 'guide', bpm: 120, rounds: 1, click: true }],
    [{ mode: 'tempo', bpm: 72.6, rounds: 2, click: 0 }, { mode: 'tempo', bpm: 73, rounds: 2, click: false }],
    [{ bpm: 0 }, { mode: 'guide', bpm: 60, rounds: 1, click: false }],
    [{ bpm: 10 }, { mode: 'guide', bpm: 40, rounds: 1, click: false }],
    [{ bpm: 'abc' }, { mode: 'guide', bpm: 60, rounds: 1, click: false }],
    [null, { mode: 'guide', bpm: 60, rounds: 1, click: false }],
    [[1, 2], { mode: 'guide', bpm: 60, rounds: 1, click: false }],
  ])('cleans %o', (raw, prefs) => {
    expect(cleanSequencePrefs(raw)).toEqual(prefs);
  });
});

describe('sequence run', () => {
  it('counts a frame within 140 ms of the last counted one only once', () => {
    const run = k473CreateSequence('guide', 60, 1);
    expect([0, 100, 200].map((t) => run.receive(detected('Em'), t, 0))).toEqual([
      { type: 'confirm', streak: 1 }, { type: 'waiting' }, { type: 'confirm', streak: 2 },
    ]);
    expect(run.receive(detected('Em'), Number.NaN, 0)).toEqual({ type: 'waiting' });
  });

  it.each([
    [detected('Am'), { type: 'wrong', found: 'Am' }],
    [{ state: 'uncertain', reason: '?', candidate: 'Em' } as ChordVerdict, { type: 'uncertain' }],
    [{ state: 'silence', reason: '' } as ChordVerdict, { type: 'uncertain' }],
    [null, { type: 'uncertain' }],
  ])('resets the streak and stays on the chord after %o', (verdict, event) => {
    const run = k473CreateSequence('guide', 60, 1);
    const p = player(run);
    p.hear(detected('Em'));
    p.hear(detected('Em'));
    expect(p.hear(verdict)).toEqual(event);
    expect([run.streak, run.index]).toEqual([0, 0]);
    expect(p.hear(detected('Em'))).toEqual({ type: 'confirm', streak: 1 });
  });

  it('guided mode with two repetitions needs eight confirmed chords in order', () => {
    const run = k473CreateSequence('guide', 60, 2);
    const p = player(run);
    expect(run.chords).toEqual(['Em', 'Am', 'D', 'Em', 'Em', 'Am', 'D', 'Em']);
    const events = run.chords.map(() => p.confirm());
    expect(events.slice(0, 7)).toEqual([1, 2, 3, 4, 5, 6, 7].map((index) => ({ type: 'next', index })));
    expect(events[7]).toEqual({ type: 'complete' });
    expect(run.history.every((h) => h.onTime)).toBe(true);
    expect([run.onTime, run.late, run.beatStart]).toEqual([0, 0, 0]);
    expect(p.hear(detected('Em'))).toEqual({ type: 'waiting' });
  });

  it('rhythm mode keeps each four-beat window and counts late chords', () => {
    const run = k473CreateSequence('tempo', 60, 1);
    const p = player(run);
    expect(p.confirm(2)).toEqual({ type: 'ready', index: 0 });
    expect(p.hear(detected('Em'), 3)).toEqual({ type: 'waiting' });
    expect(run.tick(3)).toEqual({ type: 'waiting' });
    expect(run.tick(4)).toEqual({ type: 'next', index: 1 });
    expect(run.beatStart).toBe(4);
    // Nothing moves on while Am is not confirmed, whatever the beat.
    expect(run.tick(12)).toEqual({ type: 'waiting' });
    expect(p.confirm(9)).toEqual({ type: 'ready', index: 1 });
    expect(run.tick(10)).toEqual({ type: 'next', index: 2 });
    expect(run.history).toEqual([{ key: 'Em', onTime: true }, { key: 'Am', onTime: false }]);
    p.confirm(10);
    expect(run.tick(14)).toEqual({ type: 'next', index: 3 });
    p.confirm(18);
    expect(run.tick(18)).toEqual({ type: 'complete' });
    expect([run.onTime, run.late, run.done]).toEqual([3, 1, true]);
    expect(run.tick(30)).toEqual({ type: 'waiting' });
  });
});
