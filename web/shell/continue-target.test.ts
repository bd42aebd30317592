import { describe, expect, it } from 'vitest';
import { continueTarget } from './continue-target';

describe('continueTarget', () => {
  it.each([
    ['tab', 'tab', '↗ Mon Tab Lab'],
    ['learn', 'learn', '↗ Mes leçons'],
    ['master', 'master', '↗ Mon Guitar Master'],
    ['firstriff', 'firstriff', '↗ Reprendre mon activité'],
    ['arranger', 'studio', '↗ Reprendre mon activité'],
    ['academy', 'studio', '↗ Reprendre mon activité'],
    ['toString', 'studio', '↗ Reprendre mon activité'],
    [null, 'studio', '↗ Reprendre mon activité'],
  ])('%s leads to %s as %j', (stored, where, text) => {
    expect(continueTarget(stored)).toEqual({ where, text });
  });
});
