import { describe, expect, it } from 'vitest';
import {
  cleanPracticeLog, DRILLS_MAX, emptyPracticeLog, practiceExportPayload, SESSIONS_MAX, withDrill, withSession,
  type DrillResult, type PracticeHistory, type SessionResult,
} from './practice-log';
import { historyLines, practiceStats } from './practice-stats';

const session = (minutes: number, over: Partial<SessionResult> = {}): SessionResult => ({
  date: '2026-03-04T10:00:00.000Z', level: 'beginner', planned: 15, minutes, completed: true, ...over,
});
const EXPORTED = new Date(Date.UTC(2026, 5, 1));
const drill = (success: number, bpm: number): DrillResult => ({ date: '2026-03-04T10:00:00.000Z', success, bpm, duration: 60 });

describe('practice log cleaning', () => {
  it.each([
    ['not an object', 'x'], ['a list', []], ['null', null],
  ])('%s reads as an empty log', (_, raw) => expect(cleanPracticeLog(raw)).toEqual(emptyPracticeLog()));

  it('drops failing entries one by one and unknown keys, keeps unchecked fields as text', () => {
    const log = cleanPracticeLog({
      sessions: [
        session(3.5),
        { minutes: -1, planned: 5 }, { minutes: 2 }, { minutes: Infinity, planned: 5 }, 'x',
        { minutes: 1, planned: 10, date: 12, level: 'expert', extra: '<b>' },
      ],
      drills: [drill(4, 90), { success: 1.5, bpm: 80 }, { success: -1, bpm: 80 }, { success: 2, bpm: '80' }, { success: 0, bpm: 70 }],
      other: 1,
    });
    expect(log).toEqual({
      sessions: [session(3.5), { date: '', level: 'expert', planned: 10, minutes: 1, completed: true }],
      drills: [drill(4, 90), { date: '', success: 0, bpm: 70, duration: 0 }],
      ladder: { start: 70, target: 110, step: 5, bars: 4 },
    });
  });

  it('keeps the newest entries within the limits, on load and on append', () => {
    const many = cleanPracticeLog({
      sessions: Array.from({ length: 90 }, (_, i) => session(i)),
      drills: Array.from({ length: 130 }, (_, i) => drill(i, 60)),
    });
    expect(many.sessions).toHaveLength(SESSIONS_MAX);
    expect(many.sessions[0].minutes).toBe(10);
    expect(many.drills).toHaveLength(DRILLS_MAX);
    expect(withSession(many, session(999)).sessions.at(-1)?.minutes).toBe(999);
    expect(withSession(many, session(999)).sessions).toHaveLength(SESSIONS_MAX);
    expect(withDrill(many, drill(999, 60)).drills[0].success).toBe(11);
  });
});

describe('the speed trainer kept in the log', () => {
  it.each([
    ['kept as it was', { start: 72, target: 104, step: 4, bars: 2 }, { start: 72, target: 104, step: 4, bars: 2 }],
    ['missing: the first-visit fields', undefined, { start: 70, target: 110, step: 5, bars: 4 }],
    ['a missing field takes its first-visit value', { start: 60, bars: 8 }, { start: 60, target: 110, step: 5, bars: 8 }],
    ['out of bounds, fractions and text, as the fields read them', { start: 10, target: '999', step: 2.6, bars: 500 }, { start: 40, target: 240, step: 3, bars: 64 }],
    ['a target under the start, no step, bars not a number', { start: 120, target: 90, step: 0, bars: 'x' }, { start: 120, target: 120, step: 5, bars: 4 }],
    ['not a record', [90, 100], { start: 70, target: 110, step: 5, bars: 4 }],
  ])('%s', (_, ladder, kept) => {
    expect(cleanPracticeLog({ sessions: [], drills: [], ladder }).ladder).toEqual(kept);
  });
});

describe('progress summary', () => {
  it('shows dashes with no drill, and ignores drills under four successes for the best tempo', () => {
    const empty: PracticeHistory = { sessions: [], drills: [] };
    expect(practiceStats(empty, 0, 32)).toEqual({ sessions: '0', minutes: '0', chords: '0/32', best: '—', bestBpm: '—' });
    expect(practiceStats({ sessions: [], drills: [drill(3, 200), drill(2, 90)] }, 5, 32))
      .toMatchObject({ chords: '5/32', best: '3', bestBpm: '—' });
    expect(practiceStats({ sessions: [session(2.4), session(3.3)], drills: [drill(3, 200), drill(4, 90), drill(9, 60)] }, 0, 32))
      .toMatchObject({ sessions: '2', minutes: '6', best: '9', bestBpm: '90' });
  });

  it('lists at most fifteen sessions, newest first, in French', () => {
    const sessions = Array.from({ length: 20 }, (_, i) => session(i + 0.25, { planned: 5 }));
    sessions.push(session(12.3, { level: 'odd', date: 'not a date' }));
    const lines = historyLines({ sessions, drills: [] });
    expect(lines).toHaveLength(15);
    expect(lines[0]).toBe('— · Pratique · 12,3 min réelles (15 min prévues)');
    expect(lines[1]).toBe('04/03/2026 · Débutant · 19,3 min réelles (5 min prévues)');
  });
});

describe('practice export', () => {
  it('writes the fields in file order', () => {
    const payload = practiceExportPayload({ sessions: [session(1)], drills: [] }, [3, 0], EXPORTED);
    expect(Object.keys(payload)).toEqual(['format', 'version', 'exportedAt', 'sessions', 'drills', 'masteredLessons']);
    expect(payload).toMatchObject({ format: 'VonkaPractice', version: 1, exportedAt: EXPORTED.toISOString(), masteredLessons: [3, 0] });
  });
});
