import { describe, expect, it } from 'vitest';
import { planBankFiles } from './bank-files';
import { realParseSfz } from './sfz';

const files = (...names: string[]) => names.map((name) => ({ name }));
const plan = (names: string[], sfz = '') =>
  planBankFiles(files(...names), realParseSfz(sfz)).map(({ file, midi, vel }) => [file.name, midi, vel]);

describe('files planned into a bank', () => {
  it('reads pitch and layer from the names, audio files only, within MIDI 35–90', () => {
    expect(plan(['a_Vel2Pick_E2.wav', 'GuitarNote_A3.ogg', 'note-064.wav', 'x_Vel1_Fs2.mp3', 'low_F#1.wav', 'note-030.wav',
      'high_C7.wav', 'C4.txt', 'notes.sfz', 'nothing.flac'])).toEqual([
      ['a_Vel2Pick_E2.wav', 40, 2], ['GuitarNote_A3.ogg', 57, 2], ['note-064.wav', 64, 2], ['x_Vel1_Fs2.mp3', 42, 1],
    ]);
  });

  it('lets an SFZ region win over the name, matching the last part of its path in any case', () => {
    const sfz = '<region> pitch_keycenter=c4 hivel=127 sample=Samples\\C4.flac\n<region> key=30 sample=E2.wav';
    expect(plan(['c4.FLAC', 'E2.wav', 'take1.ogg'], sfz)).toEqual([['c4.FLAC', 60, 3]]);
    expect(plan(['take1.ogg'], '<region> key=50 sample=dir/sub/TAKE1.ogg')).toEqual([['take1.ogg', 50, 2]]);
  });

  it('keeps one file per pitch and layer', () => {
    expect(plan(['take_E2.wav', 'E2.wav', 'x_Vel3_E2.wav'])).toEqual([['take_E2.wav', 40, 2], ['x_Vel3_E2.wav', 40, 3]]);
  });
});
