// Renders the hand-drawn SVG artwork in web/art/ to the PNGs the page ships.
// The PNGs are committed, so this only needs running after editing an SVG:
//   node scripts/render-art.mjs            (both images)
//   node scripts/render-art.mjs brand_logo (one image, by name)
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { CHROMIUM } from './local-app.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// The logo keeps a transparent corner area so it sits on any header colour;
// the hand illustration carries its own dark background.
const ART = [
  { name: 'brand_logo', width: 512, height: 512, transparent: true },
  { name: 'academy_fingers', width: 1122, height: 1402, transparent: false },
];

function pageFor(svg, { width, height }) {
  return `<!doctype html><html><head><meta charset="utf-8"><style>
html,body{margin:0;padding:0;background:transparent;width:${width}px;height:${height}px;overflow:hidden}
svg{display:block;width:${width}px;height:${height}px}
</style></head><body>${svg}</body></html>`;
}

async function main() {
  const wanted = process.argv.slice(2);
  const unknown = wanted.filter((n) => !ART.some((a) => a.name === n));
  if (unknown.length) throw new Error(`unknown artwork: ${unknown.join(', ')}`);
  const jobs = wanted.length ? ART.filter((a) => wanted.includes(a.name)) : ART;

  const browser = await chromium.launch(CHROMIUM);
  try {
    for (const art of jobs) {
      const svg = await readFile(path.join(root, 'web/art', `${art.name}.svg`), 'utf8');
      const page = await browser.newPage({
        viewport: { width: art.width, height: art.height },
        deviceScaleFactor: 1,
      });
      await page.setContent(pageFor(svg, art), { waitUntil: 'load' });
      await page.evaluate(() => document.fonts.ready);
      const out = path.join(root, 'web', `${art.name}.png`);
      await page.screenshot({
        path: out,
        omitBackground: art.transparent,
        clip: { x: 0, y: 0, width: art.width, height: art.height },
      });
      await page.close();
      console.log(`wrote ${path.relative(root, out)} (${art.width}×${art.height})`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((err) => {
  console.error(err instanceof Error ? err.message : err);
  process.exitCode = 1;
});
