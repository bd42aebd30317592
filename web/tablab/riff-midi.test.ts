import { describe, expect, it } from 'vitest';
import { midiFileBytes, midiVelocity } from '../audio/midi-song';
import { readMidi } from '../audio/midi-reading';
import { recordingContext } from '../audio/recording-context';
import { setCapo } from '../theory/capo';
import { tab26RiffMidi } from './riff-midi';
import { TAB26_PRESETS, tab26PresetRiff } from './tab-library-starters';
import { tab26EmptyStep, type Riff, type Tech } from '../theory/tab-model';
import { tab27PlayNote } from './tab-note-voice';
import { tab26PassPlan } from './tab-player-plan';

const cell = (string: number, fret: number, tech: Tech = 'none', beats = 0.5, extra: object = {}) => {
  const step = { ...tab26EmptyStep(beats), ...extra };
  step.notes[string] = fret;
  step.tech[string] = tech;
  return step;
};

const chord = () => {
  const step = tab26EmptyStep(1);
  [0, 2, 2, 1, 0, 0].forEach((fret, string) => (step.notes[string] = fret));
  return step;
};

const TECHNIQUES: Riff = {
  name: 'Techniques à l’essai',
  bpm: 112,
  steps: [
    cell(3, 5), cell(3, 7, 'h'), cell(3, 5, 'p', 0.5, { dyn: 1.2, feel: 0.03 }), cell(3, 9, 's', 1),
    cell(2, 7, 'b', 2, { gate: 0.8 }), cell(4, 8, 'b', 0.25), cell(4, 10, 'v', 1, { vib: true }), chord(), tab26EmptyStep(1),
  ],
};

const RIFFS: [string, Riff][] = [
  ...Object.keys(TAB26_PRESETS).filter((key) => key !== 'blank').map((key): [string, Riff] => [key, tab26PresetRiff(key)]),
  ['techniques', TECHNIQUES],
];

const EMOTION = { emotion: 40, vibrato: 54 };

/** What the tab player's voice plays for one pass of the riff, on a recording context. */
function voicePlays(riff: Riff) {
  const { fake, ctx } = recordingContext(8000, 0);
  for (const note of tab26PassPlan(riff.steps, 0, riff.steps.length - 1, riff.bpm, 100, null).notes) {
    tab27PlayNote(ctx, riff.steps, note.step, note.string, 1 + note.time, note.seconds, note.volume, EMOTION);
  }
  return fake.of('source').map((source) => ({
    start: (source.started ?? 0) - 1,
    end: (source.stopped ?? 0) - 1.04,
    // The voice's chain: source, tone filter, then the note's gain.
    peak: Math.max(...source.outputs[0].outputs[0].param('gain').events.map(([, value]) => value)),
    bendTop: source.param('playbackRate').events.find(([method, value]) => method === 'exp' && Math.abs(value - 2 ** (2 / 12)) < 1e-9)?.[2],
  }));
}

describe('the riff as a MIDI file', () => {
  it.each(RIFFS)('%s: the tab player’s notes, lengths, levels and bends', (_, riff) => {
    setCapo(2);
    const file = readMidi(midiFileBytes(tab26RiffMidi(riff, EMOTION, 'nylon')));
    const heard = voicePlays(riff);
    const beatSec = 60 / riff.bpm;
    const tick = (time: number) => Math.round((time / beatSec) * file.ticksPerBeat);

    expect(file.tempos).toEqual([{ tick: 0, bpm: expect.closeTo(riff.bpm, 3) }]);
    expect(file.programs).toEqual([{ track: 1, channel: 0, program: 24 }]);
    expect(file.notes.map((n) => [n.tick, n.end, n.velocity])).toEqual(heard.map((h) => [tick(h.start), tick(h.end), midiVelocity(h.peak / 0.175)]));
    const expectedPitches = tab26PassPlan(riff.steps, 0, riff.steps.length - 1, riff.bpm, 100, null).notes
      .map((note) => [40, 45, 50, 55, 59, 64][note.string] + (riff.steps[note.step].notes[note.string] as number) + 2);
    expect(file.notes.map((n) => n.midi)).toEqual(expectedPitches);

    // A bend reaches the top of the ±2 range where the voice reaches a whole tone, and rests at the note's end.
    const bent = heard.flatMap((h, i) => (h.bendTop === undefined ? [] : [{ top: tick(h.bendTop - 1), note: file.notes[i] }]));
    expect(bent.map(({ top }) => file.bends.find((b) => b.value === 16383 && b.tick >= top)?.tick)).toEqual(bent.map(({ top }) => top));
    for (const { note } of bent) expect(file.bends.filter((b) => b.tick <= note.end).at(-1)?.value).toBe(8192);
    expect(file.controllers.length > 0).toBe(bent.length > 0);
  });

  it('bends the two bent notes of the technique riff only', () => {
    setCapo(0);
    const file = readMidi(midiFileBytes(tab26RiffMidi(TECHNIQUES, EMOTION, 'folk')));
    const tops = file.bends.filter((b) => b.value === 16383).map((b) => [...file.notes].reverse().find((n) => n.tick <= b.tick)?.midi);
    expect([...new Set(tops)]).toEqual([57, 67]);
  });
});
