import { describe, expect, it, vi } from 'vitest';
import { emptyMaster, master24Clean, master24Save, withGoal, withSession } from './master-store';

describe('progress record', () => {
  it.each([
    ['not an object', 'x', { sessions: [], dex: 0, goals: [] }],
    ['goal 9, −1 and 2 twice keep only 2', { goals: [9, -1, 2, 2, 1.5] }, { sessions: [], dex: 0, goals: [2] }],
    ['dex clamped, non-integer dropped', { dex: 123456 }, { sessions: [], dex: 99999, goals: [] }],
    ['dex non-integer', { dex: 3.5 }, { sessions: [], dex: 0, goals: [] }],
    [
      'sessions filtered and cut',
      { sessions: [{ type: 'dex', date: 'd'.repeat(40), detail: 'x'.repeat(90) }, { type: 'other', date: 'd' }, { type: 'barre', date: 4 }, { type: 'barre', date: 'd', detail: 7 }] },
      { sessions: [{ type: 'dex', date: 'd'.repeat(32), detail: 'x'.repeat(85) }, { type: 'barre', date: 'd', detail: '' }], dex: 0, goals: [] },
    ],
  ])('%s', (_, raw, expected) => {
    expect(master24Clean(raw)).toEqual(expected);
  });

  it('keeps the last 120 sessions, stored or added', () => {
    const many = Array.from({ length: 121 }, (_, i) => ({ type: 'picking', date: String(i), detail: '' }));
    const cleaned = master24Clean({ sessions: many });
    expect(cleaned.sessions.map((s) => s.date)).toEqual(many.slice(1).map((s) => s.date));
    const added = withSession(cleaned, 'dex', 'Doigtés 1234', 'new');
    expect(added.sessions).toHaveLength(120);
    expect(added.sessions.at(-1)).toEqual({ type: 'dex', date: 'new', detail: 'Doigtés 1234' });
  });

  it('ticks and unticks goals in order', () => {
    const ticked = withGoal(withGoal(withGoal(emptyMaster(), 5, true), 1, true), 5, true);
    expect(ticked.goals).toEqual([1, 5]);
    expect(withGoal(ticked, 1, false).goals).toEqual([5]);
  });
});

it('reports a refused write and warns', () => {
  const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.stubGlobal('localStorage', { setItem: () => { throw new Error('quota'); }, getItem: () => null });
  expect(master24Save(emptyMaster())).toBe(false);
  expect(warn).toHaveBeenCalledWith('Guitar Master : espace local indisponible');
  vi.unstubAllGlobals();
  warn.mockRestore();
});
