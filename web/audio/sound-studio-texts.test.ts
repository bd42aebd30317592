import { describe, expect, it } from 'vitest';
import { renderDuration } from './offline-render';
import { levelLabel, panLabel, WAVE_MAX_BROWSER, WAVE_MAX_HOST, waveRenderingText, waveTooLong } from './sound-studio-texts';
import { plainText } from '../../scripts/typography.mjs';

describe('value displays', () => {
  it.each([
    [panLabel(-35), 'G 35'],
    [panLabel(0), 'Centre'],
    [panLabel(100), 'D 100'],
    [levelLabel(0), '0 %'],
    [levelLabel(82), '82 %'],
  ])('%s', (shown, expected) => expect(shown).toBe(expected));
});

describe('export length', () => {
  it('16 chords of 4 beats at 90 BPM render 44.47 s, announced as 45 seconds', () => {
    const duration = renderDuration(64, 90);
    expect(duration).toBeCloseTo(44.47, 2);
    expect(waveTooLong(duration, WAVE_MAX_BROWSER)).toBeNull();
    expect(waveRenderingText(duration)).toBe('Rendu WAV en cours… 45 secondes de musique, 22,05 kHz stéréo.');
  });

  it.each([
    ['26 chords at 45 BPM exceed the browser limit', 26 * 4, 45, WAVE_MAX_BROWSER, 'Morceau trop long (141 s). Maximum : 135 s.'],
    ['16 chords at 90 BPM fit the host limit', 16 * 4, 90, WAVE_MAX_HOST, null],
    ['28 chords at 90 BPM exceed the host limit', 28 * 4, 90, WAVE_MAX_HOST, 'Morceau trop long (77 s). Maximum : 75 s.'],
  ])('%s', (_, beats, bpm, max, start) => {
    const refusal = waveTooLong(renderDuration(beats, bpm), max);
    if (start === null) expect(refusal).toBeNull();
    else expect(plainText(refusal).startsWith(start)).toBe(true);
  });
});
