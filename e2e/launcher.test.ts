import { describe, expect, it } from 'vitest';
import { ROOT_URL, useApp } from './harness';
import { plainText } from '../scripts/typography.mjs';

describe('page served by the launcher', () => {
  const app = useApp({ welcome: true });

  it('has the product title early in the document and the theory data', async () => {
    const response = await app.page.goto(ROOT_URL);
    expect(response?.headers()['cache-control']).toBe('no-store');
    const body = await response!.body();
    const head = body.subarray(0, 2048).toString('latin1');
    expect(head).toContain("Vonk'a");
    expect(head).toContain('</title>');
    const title = await app.page.evaluate((html) => new DOMParser().parseFromString(html, 'text/html').title, body.toString('utf8'));
    expect(plainText(title)).toBe("Vonk'a 5.0 — Apprendre & Composer · Accordeur · Learn · Studio · Coach · Songwriter · Sound");
    expect(await app.page.getAttribute('html', 'lang')).toBe('fr');
    const config = await app.page.evaluate(async () => (await fetch('/config.json')).json());
    expect(Object.keys(config)).toHaveLength(13);
    expect(Object.keys(config.formulas)).toHaveLength(23);
  });

  it('serves both images as PNG', async () => {
    for (const name of ['brand_logo.png', 'academy_fingers.png']) {
      const response = await app.page.request.get(ROOT_URL + name);
      expect(response.status()).toBe(200);
      expect(response.headers()['content-type']).toBe('image/png');
    }
  });
});
