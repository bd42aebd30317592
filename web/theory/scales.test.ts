import { describe, expect, it } from 'vitest';
import type { Mode } from '../core/config';
import { loadShippedConfig } from './config-fixture';
import { setMode, setSeventh, setTonic } from './key-state';
import { mod } from './pitch';
import { scale, triads } from './scales';

const C = loadShippedConfig();

const EXPECTED: Record<Mode, [string[], string[]]> = {
  major: [['maj', 'min', 'min', 'maj', 'maj', 'min', 'dim'], ['maj7', 'm7', 'm7', 'maj7', '7', 'm7', 'm7b5']],
  minor: [['min', 'dim', 'maj', 'min', 'min', 'maj', 'maj'], ['m7', 'm7b5', 'maj7', 'm7', 'm7', 'maj7', '7']],
  harmonic: [['min', 'dim', 'aug', 'min', 'maj', 'maj', 'dim'], ['mMaj7', 'm7b5', 'augMaj7', 'm7', '7', 'maj7', 'dim7']],
};

describe('degree chords', () => {
  it('gives the expected qualities on every tonic, mode and seventh setting', () => {
    for (const mode of Object.keys(EXPECTED) as Mode[]) {
      for (const seventh of [false, true]) {
        for (let tonic = 0; tonic < 12; tonic++) {
          setTonic(tonic);
          setMode(mode);
          setSeventh(seventh);
          const chords = triads();
          expect(chords.map((c) => c.quality), `${tonic} ${mode} ${seventh}`).toEqual(EXPECTED[mode][Number(seventh)]);
          expect(chords.map((c) => c.root)).toEqual(C.scaleSteps[mode].map((step) => mod(tonic + step)));
          expect(chords.map((c) => c.degree)).toEqual(C.degrees[mode]);
        }
      }
    }
  });

  it('keeps the scale in degree order, not sorted', () => {
    setTonic(9);
    setMode('harmonic');
    expect(scale()).toEqual([9, 11, 0, 2, 4, 5, 8]);
  });

  it('labels Si m7b5 as vii° in Do majeur with sevenths', () => {
    setTonic(0);
    setMode('major');
    setSeventh(true);
    expect(triads()[6]).toEqual({ root: 11, quality: 'm7b5', degree: 'vii°' });
  });
});
