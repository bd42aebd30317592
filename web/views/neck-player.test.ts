import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';

const played: { midi: number; when: number; volume: number }[] = [];
let context: { currentTime: number } | null = { currentTime: 2 };
vi.mock('../audio/context', () => ({ audio: () => context }));
const prepared: number[] = [];
vi.mock('../audio/guitar', () => ({
  guitarSampleNote: (_ctx: unknown, midi: number, when: number, volume: number) => played.push({ midi, when, volume }),
  // Synthesis takes time: the clock moves on while a note is made.
  prepareGuitarNote: (ctx: { currentTime: number }, midi: number) => {
    prepared.push(midi);
    ctx.currentTime += 0.05;
  },
}));

const { k484Arpeggiate, k484PlayMidi } = await import('./neck-player');
const { registerNeck } = await import('./neck-sources');

loadShippedConfig();
const info = { textContent: '' };
vi.stubGlobal('document', { getElementById: (id: string) => (id === 'fretInfo' ? info : null) });
afterAll(() => vi.unstubAllGlobals());

beforeEach(() => {
  played.length = 0;
  prepared.length = 0;
  context = { currentTime: 2 };
  info.textContent = '';
});

describe('neck player', () => {
  it('makes the note, then plays it 25 ms after the clock plus the delay, at the default level', () => {
    expect(k484PlayMidi(64, 0.5)).toBe(true);
    expect(prepared).toEqual([64]);
    expect(played).toEqual([{ midi: 64, when: expect.closeTo(2.575, 9), volume: 0.19 }]);
  });

  it('plays Do majeur string by string once every note is made: five notes 0.31 s apart, the low Mi muted', () => {
    registerNeck('fretboard', { info: 'fretInfo', chord: () => ({ root: 0, quality: 'maj' }) });
    k484Arpeggiate('fretboard');
    expect(prepared).toEqual([48, 52, 55, 60, 64]);
    expect(played.map((n) => n.midi)).toEqual([48, 52, 55, 60, 64]);
    played.forEach((n, i) => expect(n.when).toBeCloseTo(2.275 + 0.31 * i, 9));
    expect(info.textContent).toEqual('Do · C : 5 cordes jouées l’une après l’autre.');
  });

  it.each([
    ['no chord', () => null, {}, 'Sélectionne un accord pour l’écouter corde par corde.'],
    ['no position', () => ({ root: 0, quality: 'nope' }), {}, 'Aucune position de cet accord n’est disponible.'],
    ['no audio', () => ({ root: 0, quality: 'maj' }), { noAudio: true }, 'Audio indisponible dans ce navigateur.'],
  ])('with %s, says so and claims nothing', (_, chord, { noAudio }: { noAudio?: boolean }, message) => {
    if (noAudio) context = null;
    registerNeck('fretboard', { info: 'fretInfo', chord });
    k484Arpeggiate('fretboard');
    expect(played).toEqual([]);
    expect(info.textContent).toBe(message);
  });
});
