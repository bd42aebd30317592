import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  drawTarget, EMPTY_HISTORY, exerciseCandidates, exerciseStep, live45HistoryPush, live45Positions, liveCentsText,
  NEW_EXERCISE, positionsText, type Exercise, type History,
} from './live-model';
import { TUNER_TUNINGS } from './tunings';

const STANDARD = TUNER_TUNINGS.standard.notes;

describe('positions', () => {
  it('lists A2 on the low string at fret 5, then the open A string', () => {
    const positions = live45Positions(45, STANDARD);
    expect(positions).toEqual([{ string: 0, fret: 5 }, { string: 1, fret: 0 }]);
    expect(positionsText(positions)).toEqual('Positions possibles : corde 6 · case 5  |  corde 5 · case 0');
  });

  it('finds no place for C6 within twelve frets', () => {
    expect(positionsText(live45Positions(84, STANDARD))).toBe('Note détectée hors des douze premières cases de cet accordage.');
  });

  it('keeps frets 0 and 12, drops 13 and below the nut', () => {
    expect(live45Positions(52, STANDARD)).toEqual([{ string: 0, fret: 12 }, { string: 1, fret: 7 }, { string: 2, fret: 2 }]);
    expect(live45Positions(39, STANDARD)).toEqual([]);
  });

  it.each([
    [14.9, '+15 cents · proche de la note'],
    [-15, '-15 cents · proche de la note'],
    [15.2, '+15 cents · justesse à affiner'],
  ])('cents %f read %s', (cents, text) => {
    expect(liveCentsText(cents)).toBe(text);
  });
});

describe('live45HistoryPush', () => {
  const push = (events: [midi: number, at: number][]): History =>
    events.reduce((h, [midi, at]) => live45HistoryPush(h, midi, `n${midi}`, at), EMPTY_HISTORY);

  it.each<[string, [number, number][], string[]]>([
    ['a note held for three seconds shows again after 1.5 s', [[45, 0], [45, 500], [45, 1400], [45, 1500], [45, 3000]], ['n45', 'n45', 'n45']],
    ['two notes 300 ms apart keep only the first', [[45, 0], [47, 300]], ['n45']],
    ['two notes 400 ms apart both count, newest first', [[45, 0], [47, 400]], ['n47', 'n45']],
  ])('%s', (_, events, labels) => {
    expect(push(events).labels).toEqual(labels);
  });

  it('keeps the ten newest', () => {
    const history = push(Array.from({ length: 12 }, (_, i): [number, number] => [40 + i, i * 1000]));
    expect(history.labels).toEqual(Array.from({ length: 10 }, (_, i) => `n${51 - i}`));
  });
});

describe('exercise targets', () => {
  it('draws among the 30 notes from MIDI 40 to 69 at the frets level in standard tuning', () => {
    expect(exerciseCandidates('frets', STANDARD).sort((a, b) => a - b)).toEqual(Array.from({ length: 30 }, (_, i) => 40 + i));
  });

  it('draws among the six open strings of DADGAD at the open level', () => {
    expect(exerciseCandidates('open', TUNER_TUNINGS.dadgad.notes)).toEqual([38, 45, 50, 55, 57, 62]);
  });

  it('never draws the current target again', () => {
    fc.assert(
      fc.property(fc.constantFrom(...Object.values(TUNER_TUNINGS)), fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true }), fc.nat(5), (tuning, r, i) => {
        const candidates = exerciseCandidates('open', tuning.notes);
        const current = candidates[i % candidates.length];
        const next = drawTarget(candidates, current, tuning.notes, () => r);
        return next !== current && candidates.includes(next);
      }),
    );
  });

  it('falls back on the lowest open string when nothing else is left', () => {
    expect(drawTarget([50], 50, STANDARD, Math.random)).toBe(40);
  });
});

describe('exerciseStep', () => {
  const play = (start: Exercise, readings: [note: number, cents: number, at: number][]) => {
    let exercise = start;
    const outcomes: string[] = [];
    for (const [note, cents, at] of readings) {
      const step = exerciseStep(exercise, note, cents, at);
      exercise = step.exercise;
      outcomes.push(step.outcome);
    }
    return { exercise, outcomes };
  };
  const aiming = { ...NEW_EXERCISE, target: 45 };

  it('scores once after four consecutive readings within 27 cents', () => {
    const { exercise, outcomes } = play(aiming, [[45, 27, 0], [45, -27, 125], [45, 0, 250], [45, 10, 375]]);
    expect(outcomes).toEqual(['holding', 'holding', 'holding', 'scored']);
    expect(exercise).toMatchObject({ score: 1, hold: 0, lastAcceptAt: 375 });
  });

  it('restarts the count on a reading 28 cents off or on another note', () => {
    const { exercise, outcomes } = play(aiming, [[45, 0, 0], [45, 0, 125], [45, 28, 250], [45, 0, 375], [47, 0, 500], [45, 0, 625]]);
    expect(outcomes).toEqual(['holding', 'holding', 'none', 'holding', 'wrong', 'holding']);
    expect(exercise).toMatchObject({ score: 0, hold: 1 });
  });

  it('waits 1200 ms after the last accepted note before scoring again', () => {
    const start = { ...aiming, score: 1, lastAcceptAt: 0 };
    const { exercise, outcomes } = play(start, [[45, 0, 600], [45, 0, 800], [45, 0, 1000], [45, 0, 1200], [45, 0, 1201]]);
    expect(outcomes).toEqual(['holding', 'holding', 'holding', 'holding', 'scored']);
    expect(exercise.score).toBe(2);
  });
});
