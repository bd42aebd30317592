import { describe, expect, it } from 'vitest';
import { plannedMinutes, plannedSteps, progressPercent, sessionInfo, sessionResult, type PracticeSession } from './sessions';

describe('guided sessions', () => {
  it.each([
    [5, [2, 1, 1, 1]], [10, [3, 2, 3, 2]], [15, [4, 3, 5, 3]], [30, [7, 7, 10, 6]],
  ])('%d minutes plan %j', (minutes, steps) => expect(plannedSteps(minutes)).toEqual(steps));

  it.each([['5', 5], ['30', 30], ['7', 15], [undefined, 15]])('length %j reads as %d', (v, m) => expect(plannedMinutes(v)).toBe(m));

  it('shows progress and the current step, never beyond the fourth', () => {
    const s: PracticeSession = { startedAt: 0, level: 'intermediate', planned: 10, done: 3 };
    expect(progressPercent(null)).toBe(0);
    expect(progressPercent(s)).toBe(75);
    expect(sessionInfo(s)).toBe('Intermédiaire · étape 4 sur 4 · pratique à ton rythme, sans validation automatique.');
    expect(sessionInfo({ ...s, done: 4 })).toContain('étape 4 sur 4');
  });

  it('records the real minutes to one decimal, never negative', () => {
    const s: PracticeSession = { startedAt: 1_000_000, level: 'advanced', planned: 5, done: 4 };
    expect(sessionResult(s, 1_000_000 + 7.26 * 60000)).toMatchObject({ level: 'advanced', planned: 5, minutes: 7.3, completed: true });
    expect(sessionResult(s, 0).minutes).toBe(0);
  });
});
