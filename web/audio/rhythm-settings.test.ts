import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanerFor } from '../core/storage';
import { cleanRhythmSettings, readRestDrums, REST_DRUMS_PREF, writeRestDrums } from './rhythm-settings';

describe('cleanRhythmSettings', () => {
  it.each([
    [{}, { style: 'folk', bass: true, drums: true, drumsDuringRests: false, volume: 70, bpm: 90, beats: 4 }],
    [{ bpm: '', volume: '0', beats: '5' }, { bpm: 90, volume: 70, beats: 4 }],
    [{ bpm: '300', volume: '5', beats: '0.5' }, { bpm: 220, volume: 10, beats: 0.5 }],
    [{ bpm: '12', volume: 'fort', style: 'reggae' }, { bpm: 45, volume: 70, style: 'reggae' }],
    [{ style: 'toString', bass: false, drums: false, drumsDuringRests: true }, { style: 'folk', bass: false, drums: false, drumsDuringRests: true }],
  ])('%o', (controls, expected) => {
    expect(cleanRhythmSettings(controls)).toMatchObject(expected);
  });
});

describe('rest drums preference', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('is on only for the stored boolean true', () => {
    const data = new Map<string, string>();
    vi.stubGlobal('localStorage', {
      getItem: (k: string) => data.get(k) ?? null,
      setItem: (k: string, v: string) => void data.set(k, v),
    });
    expect(readRestDrums()).toBe(false);
    expect(writeRestDrums(true)).toBe(true);
    expect(data.get(REST_DRUMS_PREF)).toBe('true');
    expect(readRestDrums()).toBe(true);
    for (const raw of ['"true"', '1', '{', 'null']) {
      data.set(REST_DRUMS_PREF, raw);
      expect(readRestDrums()).toBe(false);
    }
    expect(cleanerFor(REST_DRUMS_PREF)?.(true)).toBe(true);
    expect(cleanerFor(REST_DRUMS_PREF)?.('yes')).toBe(false);
  });
});
