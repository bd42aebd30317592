import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { mixerRestore } from './mixer';
import { clearVoiceCache, samplePluck, tonedPluck, VOICE_CACHE_SIZE } from './pluck-cache';
import { recordingContext } from './recording-context';

const fakeContext = (rate = 2000) => recordingContext(rate).ctx;

describe('voice cache', () => {
  beforeEach(() => clearVoiceCache());
  afterEach(() => mixerRestore());

  it('serves a repeated key from the cache and makes a new entry for another attack', () => {
    const ctx = fakeContext();
    const first = samplePluck(ctx, 52, 'folk');
    expect(samplePluck(ctx, 52, 'folk')).toBe(first);
    mixerRestore({ attack: 'soft' });
    expect(samplePluck(ctx, 52, 'folk')).not.toBe(first);
  });

  it('keeps a toned note under its filter, apart from the plain note and from other filters', () => {
    const ctx = fakeContext();
    const toned = tonedPluck(ctx, 52, 'folk', 700, 1);
    expect(tonedPluck(fakeContext(), 52, 'folk', 700, 1)).toBe(toned);
    expect(samplePluck(ctx, 52, 'folk')).not.toBe(toned);
    expect(tonedPluck(ctx, 52, 'folk', 800, 1)).not.toBe(toned);
    expect(tonedPluck(ctx, 52, 'folk', 700, 2)).not.toBe(toned);
  });

  it('shares one cache between the contexts of a sample rate, and keeps rates apart', () => {
    expect(samplePluck(fakeContext(), 52, 'folk')).toBe(samplePluck(fakeContext(), 52, 'folk'));
    expect(samplePluck(fakeContext(2000), 52, 'folk')).not.toBe(samplePluck(fakeContext(2205), 52, 'folk'));
  });

  it('drops the oldest inserted key at the 97th, even when it was just reused', () => {
    const ctx = fakeContext();
    const first = samplePluck(ctx, 0, 'nylon');
    for (let midi = 1; midi < VOICE_CACHE_SIZE; midi++) samplePluck(ctx, midi, 'nylon');
    expect(samplePluck(ctx, 0, 'nylon')).toBe(first);
    const second = samplePluck(ctx, 1, 'nylon');
    samplePluck(ctx, VOICE_CACHE_SIZE, 'nylon');
    expect(samplePluck(ctx, 1, 'nylon')).toBe(second);
    expect(samplePluck(ctx, 0, 'nylon')).not.toBe(first);
  });
});
