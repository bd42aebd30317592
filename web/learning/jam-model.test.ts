import { describe, expect, it } from 'vitest';
import {
  K487_CHORDS, k487BeatHits, k487Clean, k487Defaults, k487Hear, k487Length, k487NewEar, k487Position, k487RecordNote,
  k487Riff, k487Role, k487Targets, k487TotalBeats, type K487Note,
} from './jam-model';

const hz = (midi: number) => 440 * 2 ** ((midi - 69) / 12);

describe('backing', () => {
  it.each([
    ['Am', [9, 0, 4]],
    ['F', [9, 0]],
    ['C', [0, 4, 7]],
    ['G', [7, 2]],
  ])('%s aims at %j', (intl, targets) => {
    const chord = K487_CHORDS.find((c) => c.intl === intl)!;
    expect(k487Targets(chord).sort()).toEqual([...targets].sort());
  });

  it('two rounds at 80 BPM last 32 beats, 24 s; bar 8 of 8 near the end', () => {
    expect(k487TotalBeats(2) * (60 / 80)).toBe(24);
    expect(k487Position(23.9, 80, 2)).toEqual({ bar: 7, beat: 3 });
    expect(k487Position(30, 80, 2).bar).toBe(7);
    expect(k487Position(-0.05, 80, 2)).toEqual({ bar: 0, beat: 0 });
    expect(k487Position(3.0, 80, 2)).toEqual({ bar: 1, beat: 0 });
  });

  it.each([
    [0, { guitar: true, bass: true, drums: true }, ['guitar D 0.43', 'bass 0.48', 'hat 0.32', 'kick 0.5']],
    [1, { guitar: true, bass: true, drums: true }, ['hat 0.32', 'snare 0.45']],
    [6, { guitar: true, bass: true, drums: true }, ['guitar U 0.26', 'bass 0.48', 'hat 0.32', 'kick 0.5']],
    [4, { guitar: false, bass: true, drums: false }, ['bass 0.48']],
    [3, { guitar: true, bass: true, drums: false }, []],
  ])('beat %i with %j plays %j', (i, prefs, expected) => {
    const named = k487BeatHits(i, prefs).map((h) =>
      h.voice === 'guitar' ? `guitar ${h.mark} ${h.level}` : h.voice === 'bass' ? `bass ${h.level}` : `${h.drum} ${h.level}`);
    expect(named).toEqual(expected);
  });

  it.each([
    [60, K487_CHORDS[0], 'target'], // C4 during Am
    [57, K487_CHORDS[1], 'target'],
    [64, K487_CHORDS[1], 'scale'], // E is no target of F
    [62, K487_CHORDS[3], 'target'],
    [65, K487_CHORDS[2], 'out'], // F is outside the scale
  ] as const)('midi %i over %o is %s', (midi, chord, role) => {
    expect(k487Role(midi, chord)).toBe(role);
  });
});

describe('stored record', () => {
  it.each([
    ['defaults', {}, { pos: 0, bpm: 80, rounds: 2, input: 'touch', guitar: true, bass: true, drums: true, names: true }],
    ['hostile prefs', { prefs: { pos: 7, bpm: 85, rounds: 3, input: 'foot', guitar: 'no', bass: 0, drums: false, names: null } },
      { pos: 0, bpm: 80, rounds: 2, input: 'touch', guitar: true, bass: true, drums: false, names: true }],
    ['valid prefs', { prefs: { pos: 4, bpm: 120, rounds: 4, input: 'mic', guitar: false, bass: false, drums: false, names: false } },
      { pos: 4, bpm: 120, rounds: 4, input: 'mic', guitar: false, bass: false, drums: false, names: false }],
  ])('%s', (_, raw, prefs) => {
    expect(k487Clean(raw).prefs).toEqual(prefs);
  });

  it('keeps the valid notes among the last 64, times capped at an hour', () => {
    const many = Array.from({ length: 70 }, (_, i) => ({ s: i % 6, f: 5, sec: i }));
    const take = k487Clean({ take: many }).take;
    expect(take).toHaveLength(64);
    expect(take[0].sec).toBe(6);
    const hostile = [
      { s: 6, f: 5, sec: 1 }, { s: 0, f: 25, sec: 1 }, { s: 1.5, f: 5, sec: 1 }, { s: 0, f: 5, sec: -1 },
      { s: 0, f: 5, sec: Infinity }, { s: 0, f: 5, sec: '2' }, null, 'x', { s: 0, f: 5, sec: 99999, extra: 1 }, { s: 5, f: 0, sec: 0 },
    ];
    expect(k487Clean({ take: hostile }).take).toEqual([{ s: 0, f: 5, sec: 3600 }, { s: 5, f: 0, sec: 0 }]);
    expect(k487Clean({ take: 'notes' }).take).toEqual([]);
  });

  it.each([null, [], 'text', 3])('%j loads as the defaults', (raw) => {
    expect(k487Clean(raw)).toEqual(k487Defaults());
  });
});

describe('recording', () => {
  it('drops a note 0.1 s after the previous one and refuses the 65th', () => {
    const take: K487Note[] = [];
    expect(k487RecordNote(take, { string: 0, fret: 5 }, 0, null)).toBe('kept');
    expect(k487RecordNote(take, { string: 0, fret: 8 }, 0.1, 0.1)).toBe('tooSoon');
    expect(k487RecordNote(take, { string: 0, fret: 8 }, 0.2, 0.2)).toBe('kept');
    expect(take).toEqual([{ s: 0, f: 5, sec: 0 }, { s: 0, f: 8, sec: 0.2 }]);
    const full = Array.from({ length: 64 }, () => ({ s: 0, f: 5, sec: 1 }));
    expect(k487RecordNote(full, { string: 0, fret: 5 }, 2, 1)).toBe('full');
    expect(full).toHaveLength(64);
  });
});

describe('microphone', () => {
  const feed = (ear: ReturnType<typeof k487NewEar>, midis: number[], pos = 0) => {
    const out = [];
    let now = 0;
    for (const midi of midis) {
      const heard = k487Hear(ear, hz(midi), now, pos);
      if (heard.kind === 'accepted') out.push(heard);
      now += 130;
    }
    return out;
  };

  it('records a held E3 once, and E3, G3, E3 as three notes', () => {
    expect(feed(k487NewEar(), Array(9).fill(52))).toHaveLength(1);
    const three = feed(k487NewEar(), [52, 52, 52, 55, 55, 55, 52, 52, 52]);
    expect(three.map((n) => n.position)).toEqual([{ string: 4, fret: 7 }, { string: 3, fret: 5 }, { string: 4, fret: 7 }]);
  });

  it('places A4 on the high Mi at fret 5 in position 1; a B flat has no place', () => {
    expect(feed(k487NewEar(), [69, 69, 69])).toEqual([{ kind: 'accepted', midi: 69, position: { string: 0, fret: 5 } }]);
    expect(feed(k487NewEar(), [70, 70, 70])).toEqual([{ kind: 'accepted', midi: 70, position: null }]);
  });

  it('ignores readings within 125 ms and resets on an out-of-tune one', () => {
    const ear = k487NewEar();
    k487Hear(ear, hz(52), 0, 0);
    expect(k487Hear(ear, hz(52), 100, 0)).toEqual({ kind: 'none' });
    k487Hear(ear, hz(52), 125, 0);
    k487Hear(ear, hz(52) * 2 ** (45 / 1200), 250, 0);
    expect(ear.count).toBe(0);
    expect(k487Hear(ear, hz(52), 375, 0)).toEqual({ kind: 'none' });
  });
});

describe('take to riff', () => {
  it.each([
    [0.1, 0.25], [0.373, 0.25], [0.375, 0.25], [0.5, 0.5], [0.75, 1], [1.5, 1], [3, 2], [2.9, 2], [3.1, 4], [9, 4],
  ])('a gap of %f beats lasts %f', (gap, length) => {
    expect(k487Length(gap)).toBe(length);
  });

  it('times 0, 0.75 and 1.5 s at 80 BPM give three one-beat steps on their strings', () => {
    const riff = k487Riff([{ s: 5, f: 5, sec: 0 }, { s: 0, f: 8, sec: 0.75 }, { s: 2, f: 7, sec: 1.5 }], 80)!;
    expect(riff.name).toBe('Jam Academy · Mon solo');
    expect(riff.bpm).toBe(80);
    expect(riff.steps.map((s) => s.beats)).toEqual([1, 1, 1]);
    expect(riff.steps.map((s) => s.notes)).toEqual([
      [5, null, null, null, null, null],
      [null, null, null, null, null, 8],
      [null, null, null, 7, null, null],
    ]);
  });

  it('times 0 and 0.28 s give a quarter beat then one beat; no notes give no riff', () => {
    expect(k487Riff([{ s: 0, f: 5, sec: 0 }, { s: 0, f: 8, sec: 0.28 }], 80)!.steps.map((s) => s.beats)).toEqual([0.25, 1]);
    expect(k487Riff([], 80)).toBeNull();
  });
});
