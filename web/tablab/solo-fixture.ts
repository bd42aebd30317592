// Shared by the generator's tests: a seeded stand-in for the page's random source and default settings.
import { tab28ParseChords } from './solo-chords';
import type { SoloSettings } from './solo-generator';

export function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function soloSettings(over: Partial<SoloSettings> = {}): SoloSettings {
  return {
    key: 9, scale: 'minorPent', style: 'rock', level: 'intermediate', bars: 8, variation: 75,
    chords: tab28ParseChords('Lam – Fa – Do – Sol')!, position: 'travel', useComposerTiming: false, capo: 0, ...over,
  };
}
