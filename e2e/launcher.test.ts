import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openBrowser, ROOT_URL, startLauncher, type Browser, type Launcher } from './harness';

describe('page served by the launcher', () => {
  let launcher: Launcher;
  let browser: Browser;
  beforeAll(async () => {
    launcher = await startLauncher();
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await launcher?.stop();
  });

  it('has the product title early in the document and the theory data', async () => {
    const response = await browser.page.goto(ROOT_URL);
    expect(response?.headers()['cache-control']).toBe('no-store');
    const body = await response!.body();
    expect(body.subarray(0, 2048).toString('utf8')).toContain(
      "<title>Vonk'a 5.0 — Apprendre &amp; Composer · Accordeur · Learn · Studio · Coach · Songwriter · Sound</title>",
    );
    expect(await browser.page.getAttribute('html', 'lang')).toBe('fr');
    const config = await browser.page.evaluate(async () => (await fetch('/config.json')).json());
    expect(Object.keys(config)).toHaveLength(13);
    expect(Object.keys(config.formulas)).toHaveLength(23);
  });

  it('serves both images as PNG', async () => {
    for (const name of ['brand_logo.png', 'academy_fingers.png']) {
      const response = await browser.page.request.get(ROOT_URL + name);
      expect(response.status()).toBe(200);
      expect(response.headers()['content-type']).toBe('image/png');
    }
  });
});
