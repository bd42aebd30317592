// Every workspace, with its fold-outs open and each of its tabs shown, audited by axe-core in both the
// default notation and `en`; the same walk on a phone looks for sideways scrolling; the skip link.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, useApp } from './harness';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** One navigation target per workspace; `live` opens the tuner workspace on its notes view. */
const TARGETS = [
  'home', 'reference', 'tuner', 'live', 'academy', 'practice5', 'firstsongs', 'firstriff', 'advanced', 'learn',
  'coach', 'master', 'tab', 'lab', 'studio', 'writer', 'arranger', 'settings',
];

/** Tabs, and the pressed buttons that switch a workspace between panels. */
const TABS = '.workspace:not([hidden]) :is([role="tab"], button[aria-controls][aria-pressed])';

async function go(page: Page, target: string): Promise<void> {
  await page.evaluate((t) => document.querySelector<HTMLElement>(`#k46Sidebar [data-k46-target="${t}"]`)?.click(), target);
  await page.locator(`#k46Sidebar [data-k46-target="${target}"][aria-current="page"]`).waitFor({ state: 'attached' });
}

async function openFoldOuts(page: Page): Promise<void> {
  await page.evaluate(() => {
    for (const d of document.querySelectorAll<HTMLDetailsElement>('.workspace:not([hidden]) details')) d.open = true;
  });
}

/** Shows each tab of the current workspace in turn (ids only: some tabs are built after the switch). */
async function eachTab(page: Page, visit: (tab: string) => Promise<void>): Promise<void> {
  await visit('');
  const tabs = await page.$$eval(TABS, (nodes) => nodes.map((n) => n.id).filter(Boolean));
  for (const tab of tabs) {
    await page.click(`#${tab}`);
    await openFoldOuts(page);
    await visit(tab);
  }
}

/** Some content for the lists and cards to show: three chords in the composer. */
async function fillComposer(page: Page): Promise<void> {
  await go(page, 'studio');
  for (let i = 0; i < 3; i += 1) await page.locator('#k497KeyChords .k497-chip').nth(i).click();
}

/** Critical and serious violations, one line each: the rule and the element. `rules` narrows the audit. */
async function axeViolations(page: Page, rules?: string[]): Promise<string[]> {
  return page.evaluate(async (rules) => {
    type Result = { violations: { id: string; impact: string; nodes: { target: string[] }[] }[] };
    const axe = (window as unknown as { axe: { run(c: object, o: object): Promise<Result> } }).axe;
    const options = { resultTypes: ['violations'], ...(rules ? { runOnly: { type: 'rule', values: rules } } : {}) };
    const { violations } = await axe.run(document, options);
    return violations
      .filter((v) => v.impact === 'critical' || v.impact === 'serious')
      .flatMap((v) => v.nodes.map((n) => `${v.id} ${n.target.join(' ')}`));
  }, rules);
}

/**
 * Names that do not begin with the visible text: what a voice-control user says must be how the name
 * starts. Letters and digits only, as speech sees them.
 */
async function namesNotStartingWithText(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const words = (s: string) => s.toLocaleLowerCase('fr').normalize('NFC').replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
    const CONTROLS = ['button', 'a', 'link', 'tab', 'checkbox', 'radio', 'menuitem', 'switch', 'option', 'gridcell'];
    /** What the eye reads: a picture inside an HTML control (a chord diagram) is not read as words. */
    const shown = (node: Element): string => {
      if (node instanceof HTMLElement) {
        const copy = node.cloneNode(true) as HTMLElement;
        for (const picture of copy.querySelectorAll('svg')) picture.remove();
        return copy.textContent ?? '';
      }
      return node.textContent ?? '';
    };
    const out: string[] = [];
    for (const node of document.querySelectorAll<HTMLElement | SVGElement>('[aria-label]')) {
      const role = node.getAttribute('role') ?? node.tagName.toLowerCase();
      if (!CONTROLS.includes(role)) continue;
      if (!(node as HTMLElement).checkVisibility?.()) continue;
      const text = words(shown(node));
      if (!text) continue;
      const name = words(node.getAttribute('aria-label') ?? '');
      if (!`${name} `.startsWith(`${text} `)) out.push(`"${node.getAttribute('aria-label')}" / "${shown(node).trim()}"`);
    }
    return out;
  });
}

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

async function walk(page: Page, visit: (where: string) => Promise<void>): Promise<void> {
  for (const target of TARGETS) {
    await go(page, target);
    await openFoldOuts(page);
    await eachTab(page, (tab) => visit(tab ? `${target}/${tab}` : target));
  }
}

describe('accessibility', () => {
  const app = useApp();

  it.each([
    ['the default notation', null],
    ['en', 'en'],
  ])('no critical or serious violation and every name begins with its text, in %s', async (_label, notation) => {
    const { page } = app;
    if (notation) await page.context().addInitScript((n) => localStorage.setItem('vonka482.notation', n), notation);
    await openApp(page);
    await page.addScriptTag({ content: AXE_SOURCE });
    await fillComposer(page);
    await page.click('#k492CapoTab');
    // Each problem once, with the first place it was seen (the header's would repeat on every page).
    const problems = new Map<string, string>();
    await walk(page, async (where) => {
      // Names are all a notation changes: the second pass audits them alone.
      const violations = await axeViolations(page, notation ? ['label-content-name-mismatch'] : undefined);
      for (const line of [...violations, ...(await namesNotStartingWithText(page))]) {
        if (!problems.has(line)) problems.set(line, where);
      }
    });
    expect([...problems].map(([line, where]) => `${where}: ${line}`)).toEqual([]);
  }, 1_500_000);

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

  it('the skip link is the first stop of the keyboard and lands on the shown workspace\'s heading', async () => {
    const { page } = app;
    await openApp(page);
    const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
    await page.keyboard.press('Tab');
    expect(await focused()).toBe('skipLink');
    expect(await page.locator('#skipLink').isVisible()).toBe(true);
    await page.keyboard.press('Enter');
    expect(await focused()).toBe('homeTitle');
    for (const [target, heading] of [['studio', 'studioTitle'], ['tab', 'tab26Heading'], ['settings', 'k49SettingsTitle']]) {
      await go(page, target!);
      await page.focus('#skipLink');
      await page.keyboard.press('Enter');
      expect(await focused(), target).toBe(heading);
    }
    // Tab goes on from the heading into the workspace, not back to the sidebar.
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => !!document.activeElement?.closest('#k49SettingsWorkspace'))).toBe(true);
  });
});
