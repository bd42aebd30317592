import { beforeAll, describe, expect, it, vi } from 'vitest';
import { setCapo } from '../theory/capo';
import { loadShippedConfig } from '../theory/config-fixture';
import { accompanimentMidi } from './accompaniment-midi';
import { midiFileBytes, midiVelocity } from './midi-song';
import { readMidi } from './midi-reading';
import { clearPlayed, played } from './voice-recorder';
import { k33BuildRhythmEvents } from './rhythm-events';
import { k33ScheduleRhythmEvent } from './rhythm-schedule';
import { cleanRhythmSettings, type RhythmSettings } from './rhythm-settings';

// The voices are replaced by recorders: what the player would sound is what they are asked to play.
vi.mock('./guitar', async (original) => (await import('./voice-recorder')).recordingGuitar(await original<object>()));
vi.mock('./bass', async (original) => (await import('./voice-recorder')).recordingBass(await original<object>()));
vi.mock('./drums', async () => (await import('./voice-recorder')).recordingDrums());

beforeAll(() => {
  loadShippedConfig();
});

const LAM = { root: 9, quality: 'min', beats: 4 };
const FA = { root: 5, quality: 'maj', beats: 2 };
const DO = { root: 0, quality: 'maj', beats: 2 };
const REST = { rest: true, beats: 4 };
const SOL = { root: 7, quality: 'maj', beats: 4 };
const QUEUE = [LAM, FA, DO, REST, SOL].map((chord) => ({ chord, beats: chord.beats }));

/** What the transport's voices receive for the queue, times in seconds from the start. */
function transportPlays(settings: RhythmSettings) {
  clearPlayed();
  const beatSec = 60 / settings.bpm;
  const plan = k33BuildRhythmEvents(QUEUE, settings, { bass: settings.bass, drums: settings.drums });
  for (const event of plan.events) k33ScheduleRhythmEvent({} as BaseAudioContext, event, event.beat * beatSec, settings);
  return played;
}

const GM = { kick: 36, snare: 38, hat: 42 } as Record<string, number>;

describe('the accompaniment as a MIDI file', () => {
  it.each([
    { instrument: 'nylon', program: 24, style: 'folk', bpm: 90, capo: 0 },
    { instrument: 'folk', program: 25, style: 'reggae', bpm: 132, capo: 2 },
    { instrument: 'clean', program: 27, style: 'arpeggio', bpm: 70, capo: 0 },
    { instrument: 'drive', program: 29, style: 'rock', bpm: 150, capo: 5 },
  ])('$instrument, $style at $bpm BPM, capo $capo: the transport’s notes, times and levels', ({ instrument, program, style, bpm, capo }) => {
    setCapo(capo);
    const settings = cleanRhythmSettings({ style, bpm, volume: 80, drumsDuringRests: true });
    const file = readMidi(midiFileBytes(accompanimentMidi(QUEUE, settings, instrument, 'Chanson d’été')));
    const heard = transportPlays(settings);
    expect(heard.guitar.length).toBeGreaterThan(20);
    const seconds = (tick: number) => (tick / file.ticksPerBeat) * (60 / bpm);
    const tick = (time: number) => Math.round((time / (60 / bpm)) * file.ticksPerBeat);

    expect(file.format).toBe(1);
    expect(file.trackNames).toEqual(['Chanson d\'ete', 'Guitare', 'Basse', 'Batterie']);
    expect(file.tempos).toEqual([{ tick: 0, bpm: expect.closeTo(bpm, 3) }]);
    expect(file.meters).toEqual([{ tick: 0, meter: '4/4' }]);
    expect(file.programs).toEqual([{ track: 1, channel: 0, program }, { track: 2, channel: 1, program: 33 }]);

    const onChannel = (channel: number) => file.notes.filter((note) => note.channel === channel).map((note) => [note.midi, note.tick, note.velocity]);
    const byTime = (a: number[], b: number[]) => a[1] - b[1] || a[0] - b[0];
    expect(onChannel(0).sort(byTime)).toEqual(heard.guitar.map(([midi, when, volume]) => [midi, tick(when), midiVelocity(volume / 0.085)]).sort(byTime));
    expect(onChannel(1)).toEqual(heard.bass.map(([midi, time, level]) => [midi, tick(time), midiVelocity(level)]));
    expect(onChannel(9).sort(byTime)).toEqual(heard.drums.map(([kind, time, level]) => [GM[kind], tick(time), midiVelocity(level)]).sort(byTime));
    // Every note ends after it starts; a guitar note never rings past the next stroke.
    expect(file.notes.every((note) => note.end > note.tick)).toBe(true);
    const strokes = [...new Set(file.notes.filter((n) => n.channel === 0).map((n) => n.tick))];
    for (const note of file.notes.filter((n) => n.channel === 0)) {
      const next = strokes.find((t) => seconds(t) > seconds(note.tick) + 0.1);
      if (next !== undefined) expect(note.end).toBeLessThanOrEqual(next);
    }
  });

  it('leaves out the parts that are switched off', () => {
    setCapo(0);
    const settings = cleanRhythmSettings({ bass: false, drums: false });
    const file = readMidi(midiFileBytes(accompanimentMidi(QUEUE, settings, 'folk', '')));
    expect(file.trackNames).toEqual(['', 'Guitare']);
    expect(new Set(file.notes.map((note) => note.channel))).toEqual(new Set([0]));
  });
});
