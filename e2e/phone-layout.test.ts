// The walk over every workspace, tab and fold-out on a phone's screen: nothing scrolls sideways and
// every target can be touched.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, useApp } from './harness';
import { fillComposer, walk } from './workspace-walk';

/**
 * Targets under 24×24 px that the spacing rule does not excuse (WCAG 2.2, 2.5.8): a 24 px circle centred
 * on an undersized target must touch no other target and no other undersized target's circle. A link
 * inside a sentence is sized by the text around it and is exempt. A control wrapped in, or named by, a
 * label is touched through that label too, so the two together make the target. One line per kind of
 * target, with its size: a neck's 96 cells would say the same thing 96 times.
 */
async function undersizedTargets(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const TARGETS = [
      'button', 'a[href]', 'input:not([type="hidden"])', 'select', 'textarea', 'summary',
      '[role="button"]', '[role="tab"]', '[role="gridcell"]', '[role="option"]', '[role="checkbox"]', '[role="switch"]',
      '[role="radio"]', '[role="slider"]', '[role="link"]',
    ].join(', ');
    const SCOPE = '.workspace:not([hidden]), #appHeader, .k46-mobile-nav, body.k46-mobile-menu-open #k46Sidebar';
    const inSentence = (node: Element): boolean => {
      // SVG shapes are all "inline" to CSS; only HTML flows as text.
      if (!(node instanceof HTMLElement) || getComputedStyle(node).display !== 'inline') return false;
      const around = [...(node.parentElement?.childNodes ?? [])].filter((n) => n !== node);
      return around.some((n) => n.nodeType === Node.TEXT_NODE ? /\S/.test(n.textContent ?? '') : getComputedStyle(n as Element).display === 'inline' && /\S/.test(n.textContent ?? ''));
    };
    const box = (node: Element): DOMRect => {
      const own = node.getBoundingClientRect();
      const label = node instanceof HTMLInputElement ? node.labels?.[0] : null;
      if (!label) return own;
      const other = label.getBoundingClientRect();
      const left = Math.min(own.left, other.left);
      const top = Math.min(own.top, other.top);
      return new DOMRect(left, top, Math.max(own.right, other.right) - left, Math.max(own.bottom, other.bottom) - top);
    };
    const shown = [...document.querySelectorAll<HTMLElement | SVGElement>(TARGETS)].filter((node) => {
      if (!node.closest(SCOPE) || !node.checkVisibility({ visibilityProperty: true })) return false;
      const r = node.getBoundingClientRect();
      // Visually hidden texts (1 px, clipped) are for screen readers, not fingers.
      return r.width > 1 && r.height > 1;
    });
    // A control inside another target (a label's own input, a button's inner link) is part of it.
    const targets = shown
      .filter((node) => !shown.some((outer) => outer !== node && outer.contains(node)))
      .map((node) => ({ node, r: box(node) }));
    const centre = (r: DOMRect) => [r.left + r.width / 2, r.top + r.height / 2] as const;
    const circleTouches = (r: DOMRect, [x, y]: readonly [number, number]) => {
      const dx = Math.max(r.left - x, 0, x - r.right);
      const dy = Math.max(r.top - y, 0, y - r.bottom);
      return dx * dx + dy * dy < 12 * 12 - 0.01;
    };
    const under = targets.filter(({ r }) => r.width < 23.99 || r.height < 23.99);
    const out = new Set<string>();
    for (const target of under) {
      if (inSentence(target.node)) continue;
      const c = centre(target.r);
      const crowded = targets.some((other) => other !== target && !other.node.contains(target.node) && !target.node.contains(other.node) && circleTouches(other.r, c))
        || under.some((other) => other !== target && Math.hypot(centre(other.r)[0] - c[0], centre(other.r)[1] - c[1]) < 24 - 0.01);
      if (!crowded) continue;
      const node = target.node;
      const place = node.id ? `#${node.id}` : `${node.parentElement?.closest('[id]')?.id ?? ''} ${node.tagName.toLowerCase()}.${[...node.classList].join('.')}`;
      out.add(`${place.trim()} ${Math.round(target.r.width)}×${Math.round(target.r.height)}`);
    }
    return [...out];
  });
}

describe('on a phone', () => {
  const app = useApp();

  it('on a phone, no workspace scrolls sideways, whatever tab or fold-out is open', async () => {
    const { page } = app;
    await page.setViewportSize({ width: 390, height: 844 });
    await openApp(page);
    await fillComposer(page);
    const wide: string[] = [];
    await walk(page, async (where) => {
      const overflow = await page.evaluate(() => {
        if (document.documentElement.scrollWidth <= innerWidth) return null;
        // The deepest elements that reach past the right edge say where to look.
        const past = [...document.querySelectorAll<HTMLElement>('.workspace:not([hidden]) *, #appHeader *')]
          .filter((n) => n.getBoundingClientRect().right > innerWidth + 0.5 && n.checkVisibility())
          .filter((n, _, all) => !all.some((m) => m !== n && n.contains(m)));
        return `${document.documentElement.scrollWidth} px: ${past.slice(0, 4).map((n) => n.id || n.className || n.tagName).join(', ')}`;
      });
      if (overflow) wide.push(`${where}: ${overflow}`);
    });
    expect(wide).toEqual([]);
  }, 600000);

  it('on a phone, every target is 24 px square, or spaced as though it were, or a word in a sentence', async () => {
    const { page } = app;
    await page.setViewportSize({ width: 390, height: 844 });
    await openApp(page);
    await fillComposer(page);
    const small = new Map<string, string>();
    const measure = async (where: string) => {
      for (const line of await undersizedTargets(page)) if (!small.has(line)) small.set(line, where);
    };
    await walk(page, measure);
    // The drawer's links are the same on every page: once, drawer and groups open.
    await page.click('#k46MobileMore');
    await page.locator('body.k46-mobile-menu-open').waitFor();
    await page.evaluate(() => document.querySelectorAll<HTMLDetailsElement>('#k46Sidebar details').forEach((d) => (d.open = true)));
    await measure('drawer');
    expect([...small].map(([line, where]) => `${where}: ${line}`)).toEqual([]);
  }, 900000);
});
