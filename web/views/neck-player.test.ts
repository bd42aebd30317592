import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';

const played: { midi: number; when: number; volume: number }[] = [];
let context: { currentTime: number } | null = { currentTime: 2 };
vi.mock('../audio/context', () => ({ audio: () => context }));
vi.mock('../audio/guitar', () => ({
  guitarSampleNote: (_ctx: unknown, midi: number, when: number, volume: number) => played.push({ midi, when, volume }),
}));

const { k484Arpeggiate, k484PlayMidi } = await import('./neck-player');
const { registerNeck } = await import('../theory/neck-state');

loadShippedConfig();
const info = { textContent: '' };
vi.stubGlobal('document', { getElementById: (id: string) => (id === 'fretInfo' ? info : null) });
afterAll(() => vi.unstubAllGlobals());

beforeEach(() => {
  played.length = 0;
  context = { currentTime: 2 };
  info.textContent = '';
});

describe('neck player', () => {
  it('plays a note 25 ms after now plus the delay, at the default level', () => {
    expect(k484PlayMidi(64, 0.5)).toBe(true);
    expect(played).toEqual([{ midi: 64, when: 2.525, volume: 0.19 }]);
  });

  it('plays Do majeur string by string: five notes 0.31 s apart, the low Mi muted', () => {
    registerNeck('fretboard', { chord: () => ({ root: 0, quality: 'maj' }) });
    k484Arpeggiate('fretboard');
    expect(played.map((n) => n.midi)).toEqual([48, 52, 55, 60, 64]);
    played.forEach((n, i) => expect(n.when).toBeCloseTo(2.025 + 0.31 * i, 9));
    expect(info.textContent).toEqual('Do · C : 5 cordes jouées l’une après l’autre.');
  });

  it.each([
    ['no chord', () => null, {}, 'Sélectionne un accord pour l’écouter corde par corde.'],
    ['no position', () => ({ root: 0, quality: 'nope' }), {}, 'Aucune position de cet accord n’est disponible.'],
    ['no audio', () => ({ root: 0, quality: 'maj' }), { noAudio: true }, 'Audio indisponible dans ce navigateur.'],
  ])('with %s, says so and claims nothing', (_, chord, { noAudio }: { noAudio?: boolean }, message) => {
    if (noAudio) context = null;
    registerNeck('fretboard', { chord });
    k484Arpeggiate('fretboard');
    expect(played).toEqual([]);
    expect(info.textContent).toBe(message);
  });
});
