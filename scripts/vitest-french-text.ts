// Texts compare as French typesetting wants them read, not byte for byte: the no-break spaces before
// signs and inside « », and the curly apostrophe, equal their plain forms. A test written with plain
// spaces keeps passing when the page's texts are set (scripts/typography.mjs --fix).
import { expect } from 'vitest';
import { plainText } from './typography.mjs';

expect.addEqualityTesters([
  (a: unknown, b: unknown) => (typeof a === 'string' && typeof b === 'string' && plainText(a) === plainText(b)) || undefined,
]);
