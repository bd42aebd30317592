import { describe, expect, it } from 'vitest';
import { judgePass, judgedTempo, type WrittenNote } from './pass-judge';

// Sixteen eighths at 100 BPM over an A minor pentatonic line.
const LINE = [45, 48, 50, 52, 55, 57, 55, 52, 50, 48, 45, 48, 50, 52, 50, 48];
const written: WrittenNote[] = LINE.map((midi, i) => ({ time: 0.5 + 0.3 * i, midis: [midi] }));
// Played 60 ms behind the page (speakers and microphone), scattered by up to 20 ms.
const SCATTER = [0.01, -0.02, 0, 0.015, -0.01, 0.02, 0, -0.015, 0.005, -0.005, 0.01, 0, -0.02, 0.02, 0, 0.01];
const played = written.map((note, i) => ({ time: note.time + 0.06 + SCATTER[i], midi: note.midis[0] }));
const change = (i: number, edit: Partial<{ time: number; midi: number }>) => played.map((h, j) => (j === i ? { ...h, ...edit } : h));

describe('judgePass', () => {
  it.each([
    ['clean', played, true, 16, []],
    ['one note missing of sixteen (still 90 %)', played.filter((_, i) => i !== 7), true, 15, [7]],
    ['two notes missing', played.filter((_, i) => i !== 3 && i !== 9), false, 14, [3, 9]],
    ['one wrong note', change(4, { midi: 54 }), false, 15, [4]],
    ['one note 200 ms late', change(6, { time: played[6].time + 0.2 }), false, 15, [6]],
    ['one note 200 ms late over the next one\'s window', change(6, { time: played[6].time + 0.3 }), false, 15, [6]],
    ['a note struck twice', [...played, { time: played[10].time + 0.12, midi: 45 }], false, 16, []],
    ['an octave error', change(12, { midi: 62 }), false, 15, [12]],
    ['silence', [], false, 0, LINE.map((_, i) => i)],
    ['every note a semitone sharp', played.map((h) => ({ ...h, midi: h.midi + 1 })), false, 0, LINE.map((_, i) => i)],
  ])('%s', (_, heard, clean, count, faulty) => {
    const verdict = judgePass(written, heard);
    expect(verdict).toMatchObject({ clean, played: count, total: 16 });
    expect(verdict.notes.flatMap((v, i) => (v === 'played' ? [] : [i]))).toEqual(faulty);
  });

  it('finds the pass\'s lag within the lags a pass may carry', () => {
    expect(judgePass(written, played).lag).toBeCloseTo(0.06, 2);
    expect(judgePass(written, played.map((h) => ({ ...h, time: h.time + 0.2 })))).toMatchObject({ clean: true });
    expect(judgePass(written, played.map((h) => ({ ...h, time: h.time + 0.45 })))).toMatchObject({ clean: false, played: 0 });
  });

  it('hears any pitch of notes struck together', () => {
    const chord: WrittenNote[] = [{ time: 0, midis: [40, 47, 52] }, { time: 0.5, midis: [45, 52] }];
    expect(judgePass(chord, [{ time: 0.02, midi: 52 }, { time: 0.51, midi: 45 }]).clean).toBe(true);
  });
});

describe('judgedTempo', () => {
  const bounds = { step: 5, min: 40, max: 110 };
  it.each([
    [70, true, 75],
    [70, false, 65],
    [108, true, 110],
    [110, true, 110],
    [42, false, 40],
  ])('%i BPM, clean %s → %i', (tempo, clean, next) => {
    expect(judgedTempo(tempo, clean, bounds)).toBe(next);
  });
});
