import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { setMode, setTonic } from '../theory/key-state';
import { emptySongSections, songQueue } from '../theory/song-model';
import { installFakePage } from './fake-page';
import { songLiveTexts } from './song-live';
import { C_G_AM_F } from '../theory/song-fixture';

loadShippedConfig();
installFakePage();

describe('live display', () => {
  const sections = { ...emptySongSections(), couplet: C_G_AM_F, refrain: [{ rest: true as const, beats: 2 }, ...C_G_AM_F.slice(0, 3)] };
  const queue = songQueue(sections, ['couplet', 'refrain', 'refrain', 'couplet']);

  it('names the passage, the element and what follows', () => {
    setTonic(0);
    setMode('major');
    const second = queue.findIndex((item) => item.passage === 2 && item.within === 1);
    const texts = songLiveTexts(queue, second, 4, 4, false);
    expect(texts.section).toBe('Refrain · passage 3 / 4');
    expect(texts.number).toBe('Élément 2 / 4');
    const last = songLiveTexts(queue, queue.length - 1, 4, 4, false);
    expect(last.next).toEqual('À suivre : fin de la chanson');
    const endOfVerse = songLiveTexts(queue, 3, 4, 4, false);
    expect(endOfVerse.next).toMatch(/ · Refrain$/);
  });

  it('keeps rest drums in the duration line only for rests with rest drums on', () => {
    const rest = queue.findIndex((item) => item.section === 'refrain');
    expect(songLiveTexts(queue, rest, 2, 4, true)).toMatchObject({ rest: true, chord: '𝄽 Silence', duration: 'Durée : 2 temps · batterie maintenue' });
    expect(songLiveTexts(queue, rest, 2, 4, false).duration).toEqual('Durée : 2 temps');
  });

  it('never counts fewer passages than the one playing when the plan was shortened meanwhile', () => {
    expect(songLiveTexts(queue, queue.length - 1, 4, 1, false).section).toBe('Couplet 1 · passage 4 / 4');
  });
});
