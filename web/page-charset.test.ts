import { describe, expect, it } from 'vitest';
import { singleBytePage } from '../scripts/page-charset.mjs';

describe('the built page in single-byte characters', () => {
  it.each([
    ['typography in text and attributes', '<p title="l’accord">Do\u202f! « Sol »</p>', '<p title="l&#x2019;accord">Do&#x202f;! « Sol »</p>'],
    ['a character beyond the BMP', '<b>🎸</b>', '<b>&#x1f3b8;</b>'],
    ['Latin-1 letters stay as they are', '<h1>Accordeur — réglé</h1>', '<h1>Accordeur &#x2014; réglé</h1>'],
    ['the title as well', '<title>Vonk’a — Accordeur</title>', '<title>Vonk&#x2019;a &#x2014; Accordeur</title>'],
  ])('markup: %s', (_, html, expected) => {
    expect(singleBytePage(html)).toBe(expected);
  });

  it('rewrites what esbuild leaves in a script so that it still means the same', () => {
    const code = 'window.r = [/[’‘]/g.test("l’a"), /^[♯♭]$/u.test("♭"), /^[🎸]$/u.test("🎸"), "é🎸".length];';
    const page = singleBytePage(`<p>x</p><script>${code}</script><style>a{color:red}</style>`);
    const script = /<script>([\s\S]*)<\/script>/.exec(page)![1];
    expect(script).toMatch(/^[\x00-\x7f]*$/);
    const window: { r?: unknown } = {};
    new Function('window', script)(window);
    expect(window.r).toEqual([true, true, true, 3]);
  });

  it('refuses a style sheet with a character it cannot escape safely', () => {
    expect(() => singleBytePage('<style>a::after{content:"’"}</style>')).toThrow(/style sheet/);
  });
});
