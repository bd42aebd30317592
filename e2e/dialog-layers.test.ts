import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, useApp } from './harness';

const focusedId = (page: Page) => page.evaluate(() => document.activeElement?.id ?? '');
const quickOpen = (page: Page) => page.locator('#quick22Overlay').isVisible();

// Quick access opened over another layer: one Escape closes quick access only, and the focus returns
// to where it was inside the layer below.
describe('quick access over another layer', () => {
  const app = useApp();

  it.each([
    ['the mobile drawer', 800, '#k46TopToggle', 'k46SideClose', '#k46Backdrop'],
    ['the capo panel', 1280, '#k492CapoTab', 'k492CapoTab', '#k492CapoPanel'],
  ])('keeps %s open', async (_, width, opener, focusBefore, layer) => {
    const { page } = app;
    await page.setViewportSize({ width, height: 900 });
    await openApp(page);
    await page.click(opener);
    await page.locator(layer).waitFor({ state: 'visible' });
    await page.focus(`#${focusBefore}`);

    await page.keyboard.press('Control+k');
    expect(await quickOpen(page)).toBe(true);
    await page.keyboard.press('Escape');
    expect(await quickOpen(page)).toBe(false);
    expect(await page.locator(layer).isVisible()).toBe(true);
    expect(await focusedId(page)).toBe(focusBefore);

    await page.keyboard.press('Escape');
    await page.locator(layer).waitFor({ state: 'hidden' });
  });
});
