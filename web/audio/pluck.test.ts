import { describe, expect, it } from 'vitest';
import { pluckKey, pluckRandom, synthesizePluck } from './pluck';

describe('plucked-string synthesis', () => {
  it('seeds its generator from the note and the cache key', () => {
    const key = pluckKey('folk', 40, 'natural');
    expect(key).toBe('folk:40:natural');
    const draw = pluckRandom(40, 'folk', key);
    expect([draw(), draw(), draw()].map((v) => v.toFixed(5))).toEqual(['0.30679', '0.86852', '0.69319']);
  });

  it('reads an empty attack as natural in the key', () => {
    expect(pluckKey('nylon', 52, '')).toBe('nylon:52:natural');
  });

  it('renders the same note identically, within −1..1, for the instrument decay', () => {
    const a = synthesizePluck(22050, 40, 'folk', 'natural');
    const b = synthesizePluck(22050, 40, 'folk', 'natural');
    expect(a).toEqual(b);
    expect(a.length).toBe(Math.round(22050 * 1.78));
    const peak = a.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
    expect(peak).toBeGreaterThan(0.05);
    expect(peak).toBeLessThanOrEqual(1);
    expect(Math.abs(a[0])).toBe(0);
  });

  it('falls back to the folk model for an unknown instrument', () => {
    expect(synthesizePluck(8000, 60, 'banjo', 'natural').length).toBe(Math.round(8000 * 1.78));
  });

  it('still plays a note above the ring limit (ring of 4 samples)', () => {
    const high = synthesizePluck(8000, 120, 'folk', 'natural');
    expect(high.some((v) => Math.abs(v) > 0.01)).toBe(true);
    expect(high.every((v) => Number.isFinite(v) && Math.abs(v) <= 1)).toBe(true);
  });
});
