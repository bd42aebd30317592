import { describe, expect, it, vi } from 'vitest';
import { makeSoundBus } from '../audio/bus';
import { midiFileBytes, midiVelocity } from '../audio/midi-song';
import { readMidi } from '../audio/midi-reading';
import { clearPlayed, played } from '../audio/voice-recorder';
import { recordingContext } from '../audio/recording-context';
import { setCapo } from '../theory/capo';
import { loadShippedConfig } from '../theory/config-fixture';
import { arr32BuildEvents } from './arranger-events';
import { arr32Midi } from './arranger-midi';
import { arr32Clean } from './arranger-model';
import { arr32Schedule } from './arranger-voice';

// The voices are replaced by recorders: what the player would sound is what they are asked to play.
vi.mock('../audio/guitar', async (original) => (await import('../audio/voice-recorder')).recordingGuitar(await original<object>()));
vi.mock('../audio/bass', async (original) => (await import('../audio/voice-recorder')).recordingBass(await original<object>()));
vi.mock('../audio/drums', async () => (await import('../audio/voice-recorder')).recordingDrums());


const step = (string: number, fret: number, tech = 'none', beats = 1) => {
  const notes = [null, null, null, null, null, null] as (number | null)[];
  const techs = ['none', 'none', 'none', 'none', 'none', 'none'];
  notes[string] = fret;
  techs[string] = tech;
  return { notes, tech: techs, beats, dyn: 1, feel: 0.02, gate: 0.9 };
};

loadShippedConfig();
const PROJECT = arr32Clean({
  title: 'Été indien',
  bpm: 84,
  lead: 90,
  back: 60,
  sections: [
    { type: 'intro', name: '', chords: [{ root: 9, quality: 'min', beats: 4 }, { root: 5, quality: 'maj', beats: 4 }], energy: 70, tracks: { solo: false } },
    {
      type: 'couplet', name: 'Couplet du matin', repeats: 2, energy: 110, tracks: { solo: true },
      chords: [{ root: 0, quality: 'maj', beats: 4 }, { rest: true, beats: 2 }, { root: 7, quality: 'maj', beats: 2 }],
      solo: { name: 'Riff', steps: [step(3, 5), step(3, 7, 'h'), step(2, 7, 'b', 2), step(4, 5, 's')] },
    },
  ],
});

describe('the arrangement as a MIDI file', () => {
  it('carries every lane as playback plays it, with the sections as markers', () => {
    setCapo(1);
    const rhythm = { style: 'pop', drumsDuringRests: true };
    const file = readMidi(midiFileBytes(arr32Midi(PROJECT, rhythm, 'drive')));
    const beatSec = 60 / PROJECT.bpm;
    const tick = (time: number) => Math.round((time / beatSec) * file.ticksPerBeat);

    const { fake, ctx } = recordingContext(8000, 0);
    makeSoundBus(ctx);
    clearPlayed();
    for (const event of arr32BuildEvents(PROJECT, rhythm).events) arr32Schedule(ctx, event, event.beat * beatSec, beatSec, PROJECT);
    const soloSources = fake.nodes.filter((node) => node.kind === 'source');

    expect(file.tempos).toEqual([{ tick: 0, bpm: expect.closeTo(84, 3) }]);
    expect(file.trackNames).toEqual(['Ete indien', 'Guitare', 'Basse', 'Batterie', 'Solo']);
    expect(file.markers).toEqual([{ tick: 0, text: 'Introduction' }, { tick: 8 * file.ticksPerBeat, text: 'Couplet du matin' }]);
    expect(file.programs.map((p) => [p.channel, p.program])).toEqual([[0, 29], [1, 33], [2, 29]]);

    const on = (channel: number) => file.notes.filter((n) => n.channel === channel);
    const byTime = (a: number[], b: number[]) => a[1] - b[1] || a[0] - b[0];
    expect(on(0).map((n) => [n.midi, n.tick, n.velocity]).sort(byTime))
      .toEqual(played.guitar.map(([midi, when, volume]) => [midi, tick(when), midiVelocity(volume / 0.085)]).sort(byTime));
    expect(on(1).map((n) => [n.midi, n.tick, n.velocity])).toEqual(played.bass.map(([midi, time, level]) => [midi, tick(time), midiVelocity(level)]));
    expect(on(9).map((n) => n.tick)).toEqual(played.drums.map(([, time]) => tick(time)));

    // The solo: each pass's first three notes (the fourth falls in the rest), where their sources start,
    // at their pitch with the capo.
    expect(on(2).map((n) => n.tick)).toEqual(soloSources.map((source) => tick(source.started ?? -1)));
    expect(on(2).map((n) => n.midi)).toEqual([61, 63, 58, 61, 63, 58]);
    // The bend rises to two semitones (the top of the announced range) and comes back before the note ends.
    const bent = on(2)[2];
    const bends = file.bends.filter((b) => b.tick >= bent.tick && b.tick <= bent.end);
    expect(Math.max(...bends.map((b) => b.value))).toBe(8191 + 8192);
    expect(bends.at(-1)?.value).toBe(8192);
    expect(file.controllers.filter((c) => c.channel === 2).map((c) => [c.controller, c.value])).toEqual([[101, 0], [100, 0], [6, 2], [38, 0], [101, 127], [100, 127]]);
  });
});
