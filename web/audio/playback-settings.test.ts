import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  cleanPlaybackSettings, k33DefaultBeats, playbackChanged, playbackSettings, setPlaybackSettings, type PlaybackSettings,
} from './playback-settings';
import { rhythmSettings } from './rhythm-settings';

const DEFAULTS: PlaybackSettings = { tempo: 90, style: 'folk', bass: true, drums: true, drumsDuringRests: false, volume: 70, beats: 4 };

describe('playback settings', () => {
  // The settings live in one module for the whole file: every case starts from the defaults.
  beforeEach(() => setPlaybackSettings(DEFAULTS));

  it.each([
    ['nothing', {}, DEFAULTS],
    ['typed values', { tempo: '120', style: 'reggae', volume: '55', bass: false, drumsDuringRests: true }, { tempo: 120, style: 'reggae', volume: 55, bass: false, drumsDuringRests: true }],
    // The tempo stays as typed: only playback clamps it, and a file saves it as the user left it.
    ['a tempo out of range', { tempo: 300 }, { tempo: 300 }],
    ['an empty or hostile tempo', { tempo: '' }, { tempo: 0 }],
    ['an object for a tempo', { tempo: { valueOf: 1 } }, { tempo: 0 }],
    ['an unknown or inherited style', { style: 'toString' }, { style: 'folk' }],
    ['volumes out of range', { volume: 5 }, { volume: 10 }],
    ['a zero or text volume', { volume: 'fort' }, { volume: 70 }],
    // The length comes from the composer's selector as text; a length it does not offer reads as 4.
    ['allowed lengths', { beats: '0.5' }, { beats: 0.5 }],
    ['a length not offered', { beats: '5' }, { beats: 4 }],
    ['flags that are not booleans', { bass: 'no', drums: 0, drumsDuringRests: 'true' }, { bass: true, drums: true, drumsDuringRests: false }],
  ])('cleans %s', (_, patch, expected) => {
    expect(cleanPlaybackSettings(patch)).toEqual({ ...DEFAULTS, ...expected });
  });

  it('keeps what a patch leaves out, and tells subscribers of real changes only', () => {
    const heard = vi.fn<(settings: PlaybackSettings) => void>();
    playbackChanged.add(heard);
    setPlaybackSettings({ tempo: 132, style: 'rock' });
    setPlaybackSettings({ tempo: '132' });
    setPlaybackSettings({ volume: 40 });
    expect(heard.mock.calls.map(([settings]) => [settings.tempo, settings.style, settings.volume])).toEqual([[132, 'rock', 70], [132, 'rock', 40]]);
    // A copy: a subscriber or a reader cannot change the settings behind the owner's back.
    heard.mock.calls[0][0].tempo = 1;
    playbackSettings().style = 'pop';
    expect(playbackSettings()).toMatchObject({ tempo: 132, style: 'rock', volume: 40 });
  });

  it.each([
    [{ tempo: 300, volume: 100 }, { bpm: 220, volume: 100 }],
    [{ tempo: 0, volume: 10 }, { bpm: 90, volume: 10 }],
    [{ tempo: 72.5, style: 'arpeggio' }, { bpm: 72.5, style: 'arpeggio' }],
  ])('a playback starts with %o as %o', (patch, expected) => {
    setPlaybackSettings(patch);
    expect(rhythmSettings()).toMatchObject(expected);
  });

  it('hands the default length to new entries and to the accompaniment, 4 until a change', () => {
    expect(k33DefaultBeats()).toBe(4);
    setPlaybackSettings({ beats: '6' });
    expect([k33DefaultBeats(), rhythmSettings().beats]).toEqual([6, 6]);
    setPlaybackSettings({ beats: 'x' });
    expect([k33DefaultBeats(), rhythmSettings().beats]).toEqual([4, 4]);
  });
});
