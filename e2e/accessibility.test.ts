// Every workspace, with its fold-outs open and each of its tabs shown, audited by axe-core in both the
// default notation and `en` (the phone's walk is in phone-layout.test.ts); the skip link.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, useApp } from './harness';
import { fillComposer, go, walk } from './workspace-walk';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/**
 * Critical and serious violations, one line each: the rule and the element. `rules` narrows the audit.
 * Hidden workspaces are left out: every one is audited when the walk shows it. axe reads the whole
 * document before it applies an exclusion, so their content is set aside during the run and put back
 * after, which makes a run three times cheaper. What that hides from axe, an id repeated in another
 * workspace, `duplicateIds` checks over the whole page.
 */
async function axeViolations(page: Page, rules?: string[]): Promise<string[]> {
  return page.evaluate(async (rules) => {
    type Result = { violations: { id: string; impact: string; nodes: { target: string[] }[] }[] };
    const axe = (window as unknown as { axe: { run(c: object, o: object): Promise<Result> } }).axe;
    const options = { resultTypes: ['violations'], ...(rules ? { runOnly: { type: 'rule', values: rules } } : {}) };
    const audit = async (more: object) => {
      const setAside = [...document.querySelectorAll('.workspace[hidden]')].map((workspace) => {
        const content = document.createDocumentFragment();
        content.append(...workspace.childNodes);
        return () => workspace.append(content);
      });
      try {
        return (await axe.run({ exclude: [['.workspace[hidden]']] }, { ...options, ...more }))
          .violations.filter((v) => v.impact === 'critical' || v.impact === 'serious');
      } finally {
        for (const putBack of setAside) putBack();
      }
    };
    // Naming the elements costs a fifth of a run: only a failing audit runs again to name them.
    if ((await audit({ selectors: false })).length === 0) return [];
    return (await audit({})).flatMap((v) => v.nodes.map((n) => `${v.id} ${n.target.join(' ')}`));
  }, rules);
}

/** Ids that more than one element of the page carries, hidden workspaces included. */
async function duplicateIds(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const seen = new Set<string>();
    const repeated = new Set<string>();
    for (const { id } of document.querySelectorAll('[id]')) (seen.has(id) ? repeated : seen).add(id);
    return [...repeated].map((id) => `duplicate id ${id}`);
  });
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

describe('accessibility', () => {
  const app = useApp();

  it.each([
    ['the default notation', null],
    ['en', 'en'],
  ])('no critical or serious violation, every name begins with its text and no id repeats, in %s', async (_label, notation) => {
    const { page } = app;
    if (notation) await page.context().addInitScript((n) => localStorage.setItem('vonka482.notation', n), notation);
    await openApp(page);
    await page.addScriptTag({ content: AXE_SOURCE });
    await fillComposer(page);
    await page.click('#k492CapoTab');
    // Each problem once, with the first place it was seen (the header's would repeat on every page).
    const problems = new Map<string, string>();
    const audited = new Set<string>();
    await walk(page, async (where) => {
      audited.add(await page.$eval('.workspace:not([hidden])', (w) => w.id));
      // Names are all a notation changes: the second pass audits them alone.
      const violations = await axeViolations(page, notation ? ['label-content-name-mismatch'] : undefined);
      for (const line of [...violations, ...(await namesNotStartingWithText(page)), ...(await duplicateIds(page))]) {
        if (!problems.has(line)) problems.set(line, where);
      }
    });
    expect([...problems].map(([line, where]) => `${where}: ${line}`)).toEqual([]);
    expect([...audited].sort()).toEqual(await page.$$eval('.workspace', (all) => all.map((w) => w.id).sort()));
  }, 1_500_000);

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
