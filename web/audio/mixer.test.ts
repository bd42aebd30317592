import { describe, expect, it } from 'vitest';
import { cleanerFor } from '../core/storage';
import { MIXER_KEY, mixerClamp, mixerClean, mixerRestore, mixerSettings } from './mixer';

const DEFAULTS = {
  engine: 'synth', instrument: 'folk', attack: 'natural', guitar: 82, bass: 65, drums: 68,
  guitarPan: -8, bassPan: 0, drumsPan: 8, ambience: true,
};

describe('mixer record', () => {
  it.each([
    ['nothing', undefined, {}],
    ['a non-object', 'loud', {}],
    ['an array', [1, 2], {}],
    ['capitals, too loud, text pan', { engine: 'SAMPLES', guitar: 140, bassPan: 'gauche' }, { guitar: 100 }],
    ['exact samples engine and known keys', { engine: 'samples', instrument: 'drive', attack: 'bright' }, { engine: 'samples', instrument: 'drive', attack: 'bright' }],
    ['unknown keys and inherited names', { instrument: 'banjo', attack: 'toString' }, {}],
    ['numeric texts, unrounded, clamped', { bass: '33.5', drums: -4, drumsPan: -250, guitarPan: 12.25 }, { bass: 33.5, drums: 0, drumsPan: -100, guitarPan: 12.25 }],
    ['non-finite numbers', { guitar: Infinity, bass: NaN, drums: null }, { drums: 0 }],
    ['ambience only as a boolean', { ambience: 'false' }, {}],
    ['ambience off', { ambience: false, extra: 1 }, { ambience: false }],
  ])('restores %s', (_, saved, changes) => {
    mixerRestore(saved);
    expect(mixerSettings()).toEqual({ ...DEFAULTS, ...changes });
  });

  it('clamps like the table says', () => {
    expect(mixerClamp('7', 0, 5, 3)).toBe(5);
    expect(mixerClamp('x', 0, 5, 3)).toBe(3);
    expect(mixerClamp(undefined, 0, 5, 3)).toBe(3);
  });

  it('registers its cleaner for project files and backups', () => {
    expect(cleanerFor(MIXER_KEY)).toBe(mixerClean);
  });

  it('hands out copies', () => {
    mixerRestore();
    mixerSettings().guitar = 0;
    expect(mixerSettings().guitar).toBe(82);
  });
});
